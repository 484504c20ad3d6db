#pragma once
// The game's side of the advertising service. Start-up initialises it once.
#include "framework/MonoSingletonDontDestory.h"

class GameAdsHelper : public MonoSingletonDontDestory<GameAdsHelper> {
public:
    void InitAds();
    bool IsInitialized() const { return initialized_; }

private:
    bool initialized_ = false;
};
