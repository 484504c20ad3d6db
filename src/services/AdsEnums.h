#pragma once
// Kinds, lengths and outcomes of ads, and the callback that hears how a shown ad ended.
#include <functional>
#include <string>

enum class AdType { None = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };
enum class AdTier { Normal = 0, Short = 1, Long = 2 };
enum class AdResult { None = 0, Complete = 1, Skipped = 2, Failed = 3 };

using AdResultCallback = std::function<void(AdResult result, const std::string& unitId)>;

const char* AdTypeName(AdType type);
const char* AdTierName(AdTier tier);
