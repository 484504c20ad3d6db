/*
 * Fills the sprite bundle, then builds both panels under one canvas.
 */
#include "ui/hud/HudScreens.h"

#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/SpriteResBundleArt.h"
#include "ui/hud/InGamePanelScene.h"
#include "ui/hud/ResultPanelScene.h"

void HudScreens::FillSpriteBundle() {
    ResourceManager* resources = ResourceManager::Instance();
    // Only the item icon list decides whether the whole bundle is filled.
    if (resources != nullptr && resources->ResSpriteBundle.SprItemIcons.empty()) SpriteResBundleArt::Fill(resources->ResSpriteBundle);
}

void HudScreens::Build(GameUIManager& ui, engine::Transform* canvas) {
    // Must come first, because BuildGain reads item icons while the panel is being built.
    FillSpriteBundle();
    ui.PnInGame = InGamePanelScene::Build(canvas);
    ui.PnResult = ResultPanelScene::Build(canvas);
}
