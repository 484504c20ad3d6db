#include "flow/ScenePorts.h"

#include <memory>
#include <string>

#include "engine/ui/RectTransform.h"
#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "flow/LobbyRefreshRelay.h"
#include "flow/NetClientPortInstaller.h"
#include "flow/PlayerDataHooksRelay.h"
#include "flow/PlayerDataSceneRelay.h"
#include "flow/SceneRequestRelay.h"
#include "framework/PortSlot.h"
#include "net/NetClientPort.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "widgets/WidgetHostPort.h"

namespace {

// Texts in the player's language; none before the player data is there.
std::string PlayerText(int textIndex) {
    return GameDataManager::HasInstance() ? GameDataManager::Instance()->GetText(textIndex) : std::string();
}

// The holder the lobby's drag area turns; none before the UI manager and its lobby stand.
engine::Transform* LobbyCharacterHolder() {
    if (!GameUIManager::HasInstance()) return nullptr;
    const UIPanel_Lobby* lobby = GameUIManager::Instance()->PnLobby;
    return lobby != nullptr ? lobby->RTransLobbyCharParent : nullptr;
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
    widgets.LobbyCharacterHolder = LobbyCharacterHolder;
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
