#include "flow/ScenePorts.h"

#include <memory>
#include <string>

#include "flow/GameMainManager.h"
#include "flow/LobbyRefreshRelay.h"
#include "flow/NetClientPortInstaller.h"
#include "flow/PlayerDataHooksRelay.h"
#include "flow/PlayerDataSceneRelay.h"
#include "flow/SceneRequestRelay.h"
#include "framework/PortSlot.h"
#include "net/NetClientPort.h"
#include "playerdata/GameDataManager.h"
#include "widgets/WidgetHostPort.h"

namespace {

// Texts in the player's language; none before the player data is there.
std::string PlayerText(int textIndex) {
    return GameDataManager::HasInstance() ? GameDataManager::Instance()->GetText(textIndex) : std::string();
}

// The main manager lives for the whole run, so routines it hosts outlive any one screen.
engine::Component* MainRoutineHost() { return GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr; }

}  // namespace

void ScenePorts::Install() {
    PortSlot<LobbyRefreshPort>::Install(std::make_shared<LobbyRefreshRelay>());
    PortSlot<PlayerDataScenePort>::Install(std::make_shared<PlayerDataSceneRelay>());
    PortSlot<SceneRequestSink>::Install(std::make_shared<SceneRequestRelay>());
    PortSlot<PlayerDataSceneHooks>::Install(std::make_shared<PlayerDataHooksRelay>());
    WidgetHostPort& widgets = WidgetHostPort::Main();
    widgets.GetText = PlayerText;
    widgets.RoutineHost = MainRoutineHost;
    NetClientPortInstaller::Install();
}

void ScenePorts::Uninstall() {
    PortSlot<LobbyRefreshPort>::Install(nullptr);
    PortSlot<PlayerDataScenePort>::Install(nullptr);
    PortSlot<SceneRequestSink>::Install(nullptr);
    PortSlot<PlayerDataSceneHooks>::Install(nullptr);
    WidgetHostPort::Main().Reset();
    NetClientPort::Uninstall();
}
