#include "ui/hud/HudScreens.h"

#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/SpriteResBundleArt.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/InGamePanelScene.h"
#include "ui/hud/ResultPanelScene.h"
#include "widgets/WidgetHostPort.h"

void HudScreens::InstallWidgetHost() {
    WidgetHostPort& port = WidgetHostPort::Main();
    if (!port.GetText) {
        port.GetText = [](int index) {
            const GameDataManager* data = GameDataManager::Instance();
            return data != nullptr ? data->GetText(index) : std::string();
        };
    }
    if (!port.RoutineHost) port.RoutineHost = []() -> engine::Component* { return GameMainManager::Instance(); };
}

void HudScreens::FillSpriteBundle() {
    ResourceManager* resources = ResourceManager::Instance();
    if (resources != nullptr && resources->ResSpriteBundle.SprItemIcons.empty()) SpriteResBundleArt::Fill(resources->ResSpriteBundle);
}

void HudScreens::Build(GameUIManager& ui, engine::Transform* canvas) {
    InstallWidgetHost();
    FillSpriteBundle();
    ui.PnInGame = InGamePanelScene::Build(canvas);
    ui.PnResult = ResultPanelScene::Build(canvas);
}
