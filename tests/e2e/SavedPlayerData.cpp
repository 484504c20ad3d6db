/*
 * Works on a run's save from inside the test process, in two ways. With points the engine's
 * process-wide state at the data folder, lends a loaded GameDataManager to the callback and then
 * puts that state back, so calls must not be nested. Values reads the stored entries through
 * SaveFile alone, and WithoutLoginMissions filters its result so that two reads can be compared.
 */
#include "e2e/SavedPlayerData.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/SaveFile.h"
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
    // Set-up is undone in reverse: the engine is reset while the ports and the save path are still
    // in place.
    engine::Engine::Instance().ResetState();
    ScenePorts::Uninstall();
    GameDataManager::SetSaveFilePath("");
    engine::Application::Reset();
}

nlohmann::json SavedPlayerData::Values(const std::string& dataDir) {
    const engine::SaveFile save(dataDir + "/SaveFile.db");
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : save.Keys()) values[key] = save.LoadJson(key);
    return values;
}

nlohmann::json SavedPlayerData::WithoutLoginMissions(nlohmann::json values) {
    // A mission is saved as "<id>/<type>/<goal>/...".
    for (auto it = values.begin(); it != values.end();) {
        const bool login = it.value().is_string() && it.value().get<std::string>().find("/Login/") != std::string::npos;
        // erase returns the next element; advancing the erased iterator would be invalid.
        it = login ? values.erase(it) : std::next(it);
    }
    return values;
}
