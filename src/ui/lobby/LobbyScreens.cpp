/*
 * Builds the sprite bundle, title, lobby, chest screens, pause popup and skill info in one fixed
 * sequence and hands the results to the UI manager.
 */
#include "ui/lobby/LobbyScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "services/ServicesConfig.h"
#include "ui/hud/HudScreens.h"
#include "ui/lobby/LobbyPanelScene.h"
#include "ui/lobby/PausePopupScene.h"
#include "ui/lobby/SkillBookScene.h"
#include "ui/lobby/TitlePanelScene.h"
#include "ui/shop/ShopPopupsScene.h"
#include "ui/shop/ShopStore.h"

void LobbyScreens::Build(GameUIManager& ui, engine::Transform* canvas) {
    HudScreens::FillSpriteBundle();
    const ServicesConfig links = ServicesConfig::LoadConfigured();
    ui.PnTitle = TitlePanelScene::Build(canvas);
    ui.PnLobby = LobbyPanelScene::Build(canvas, links.NoticeUrl);
    ShopPopupsScene::BuildChestScreens(ui, canvas);
    ShopStore::LoadDesktopPrices();
    ui.PopupPause = PausePopupScene::Build(canvas, links.PrivacyUrl, links.TermsUrl);
    ui.PopupSkillInfo = SkillBookScene::BuildInfo(canvas);
    // Has to stay last: it searches the whole canvas, hidden objects included, and can find only
    // the texts of screens that already exist.
    ui.CollectLeftAlignedTexts(canvas->gameObject()->GetComponentsInChildren<engine::Text>(true));
}
