#include "e2e/SavedPlayerData.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/ScenePorts.h"
#include "playerdata/GameDataManager.h"

void SavedPlayerData::With(const std::string& dataDir, const std::function<void(GameDataManager&)>& use) {
    std::filesystem::create_directories(dataDir);
    engine::Engine::Instance().ResetState();
    engine::Application::Reset();
    engine::Application::SetResourcesPath(std::string(OSTRA_BINARY_DIR) + "/resources");
    engine::Application::SetPersistentDataPath(dataDir);
    GameDataManager::SetSaveFilePath(dataDir + "/SaveFile.db");
    ScenePorts::Install();
    {
        auto* data = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        data->LoadAllSavedData();
        use(*data);
    }
    engine::Engine::Instance().ResetState();
    ScenePorts::Uninstall();
    GameDataManager::SetSaveFilePath("");
    engine::Application::Reset();
}
