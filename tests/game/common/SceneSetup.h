#pragma once
// What every fixture of the game's scene side sets up first and takes down last, written once: a
// private folder for the test case, the application's resources and data paths in it (or the
// build's resources with the game's table file), the save file beside them, the player's language,
// a fixed clock and a seeded engine random; and the table file a fixture writes into the private
// resources. The fixtures compose it with their own managers, screens or entity world.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"
#include "world/EntityTemplateShapes.h"

namespace game_test {

struct SceneSetupOptions {
    // The folder's name starts with this (the test case and the process follow).
    std::string FolderPrefix = "ostra79_";
    // The build's resources with the game's table file, instead of a private resources folder.
    bool GameResources = false;
    // The source tree's entity template shapes in the private resources' config folder, where the
    // game finds them.
    bool TemplateShapes = false;
    // English as the system language.
    bool English = true;
    // No device graphics information.
    bool NoDeviceGraphics = true;
    unsigned RandomSeed = 12345;
};

class SceneSetup {
public:
    void Open(const SceneSetupOptions& options) {
        dir_ = MakeCaseFolder(options.FolderPrefix);
        std::filesystem::create_directories(dir_ / "resources" / "tables");
        if (options.TemplateShapes) {
            std::filesystem::create_directories(dir_ / "resources" / "config");
            std::filesystem::copy_file(TemplateShapesSource(), dir_ / "resources" / "config" / EntityTemplateShapes::FileName);
        }
        engine::Application::Reset();
        engine::Application::SetResourcesPath(options.GameResources ? std::string(OSTRA_BINARY_DIR) + "/resources"
                                                                    : (dir_ / "resources").string());
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
        if (options.English) engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        GameDataManager::SetSaveFilePath((dir_ / "save.db").string());
        if (options.NoDeviceGraphics) GameDataManager::SetDeviceGraphicsInfo({});
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 0, 0));
        engine::Random::InitState(options.RandomSeed);
    }

    // The paths, the clock and the application put back, and the folder removed.
    void Close() {
        GameDataManager::SetSaveFilePath("");
        engine::Clock::Reset();
        engine::Application::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The table file of the private resources.
    static void WriteTables(const Ostra79::TableSet& set) {
        std::string error;
        ASSERT_TRUE(Ostra79::TableFile::Save(Ostra79::TableFile::DefaultPath(), set, error)) << error;
    }

    // The template shapes of the source tree's settings file.
    static std::string TemplateShapesSource() {
        return std::string(OSTRA_SOURCE_DIR) + "/data/config/" + EntityTemplateShapes::FileName;
    }

    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace game_test
