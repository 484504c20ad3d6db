#include "ui/lobby/LobbyScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "framework/LobbyLinkSettings.h"
#include "ui/hud/HudScreens.h"
#include "ui/lobby/LobbyPanelScene.h"
#include "ui/lobby/PausePopupScene.h"
#include "ui/lobby/TitlePanelScene.h"

void LobbyScreens::Build(GameUIManager& ui, engine::Transform* canvas) {
    HudScreens::FillSpriteBundle();
    const LobbyLinkSettings links = LobbyLinkSettings::Load();
    ui.PnTitle = TitlePanelScene::Build(canvas);
    ui.PnLobby = LobbyPanelScene::Build(canvas, links.NoticeUrl);
    ui.PopupPause = PausePopupScene::Build(canvas, links.PrivacyUrl, links.TermsUrl);
    ui.CollectLeftAlignedTexts(canvas->gameObject()->GetComponentsInChildren<engine::Text>(true));
}
