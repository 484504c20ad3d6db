#pragma once
// How the interstitial gate spaces its ads: every so many stages, or after so many seconds.
enum class InterstitialIntervalType { Stage = 0, Time = 1 };
