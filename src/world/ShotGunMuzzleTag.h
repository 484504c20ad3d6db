#pragma once
// The shotgun's blast hit box: the movement system keeps it on the player's position and rotation
// every frame.
struct ShotGunMuzzleTag {};
