#include "flow/GameAdsHelper.h"

// The ad manager that shows ads on request is not part of the game yet; until it is, start-up has
// only this helper to ready.
void GameAdsHelper::InitAds() { initialized_ = true; }
