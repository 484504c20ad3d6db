#include "flow/ScenePorts.h"

#include <memory>

#include "flow/LobbyRefreshRelay.h"
#include "flow/PlayerDataHooksRelay.h"
#include "flow/PlayerDataSceneRelay.h"
#include "flow/SceneRequestRelay.h"
#include "framework/PortSlot.h"

void ScenePorts::Install() {
    PortSlot<LobbyRefreshPort>::Install(std::make_shared<LobbyRefreshRelay>());
    PortSlot<PlayerDataScenePort>::Install(std::make_shared<PlayerDataSceneRelay>());
    PortSlot<SceneRequestSink>::Install(std::make_shared<SceneRequestRelay>());
    PortSlot<PlayerDataSceneHooks>::Install(std::make_shared<PlayerDataHooksRelay>());
}

void ScenePorts::Uninstall() {
    PortSlot<LobbyRefreshPort>::Install(nullptr);
    PortSlot<PlayerDataScenePort>::Install(nullptr);
    PortSlot<SceneRequestSink>::Install(nullptr);
    PortSlot<PlayerDataSceneHooks>::Install(nullptr);
}
