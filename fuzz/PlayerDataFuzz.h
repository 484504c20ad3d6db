#pragma once
// What the player data's targets share. The game's table file without the tables the player data's load, save and server data never
// read (texts, enemies, spawns, skills): every manager a target creates loads the tables, and the
// texts of eight languages make that load most of a run's time.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "playerdata/GameDataManager.h"
#include "tables/AllTables.h"
#include "tables/TableFile.h"

namespace fuzz {

// A resources folder in the work folder holding the reduced table file; the game's own folder is
// only read.
inline std::string PlayerDataResources(const std::string& gameResources) {
    const std::string folder = WorkFolder() + "/resources";
    Ostra79::TableSet set;
    std::string error;
    if (!Ostra79::TableFile::Load(gameResources + "/" + std::string(Ostra79::TableFile::RelativePath), set, error))
        Finding(("the game's table file does not load: " + error).c_str());
    set.Get<Ostra79::TableTxt_KR>().Clear();
    set.Get<Ostra79::TableTxt_JP>().Clear();
    set.Get<Ostra79::TableTxt_AR>().Clear();
    set.Get<Ostra79::TableTxt_TH>().Clear();
    set.Get<Ostra79::TableTxt_VI>().Clear();
    set.Get<Ostra79::TableTxt_TR>().Clear();
    set.Get<Ostra79::TableTxt_HI>().Clear();
    set.Get<Ostra79::TableEnemy>().Clear();
    set.Get<Ostra79::TableSpawnPeriod>().Clear();
    set.Get<Ostra79::TableWeaponSkill>().Clear();
    set.Get<Ostra79::TableActiveSkill>().Clear();
    set.Get<Ostra79::TablePassiveSkill>().Clear();
    set.Get<Ostra79::TablePetSkill>().Clear();
    std::error_code ec;
    std::filesystem::create_directories(folder + "/tables", ec);
    if (!Ostra79::TableFile::Save(folder + "/" + std::string(Ostra79::TableFile::RelativePath), set, error))
        Finding(("cannot write the reduced table file: " + error).c_str());
    return folder;
}

// Once per process: the reduced tables, a fixed date, English, and the save at `savePath`.
inline void PreparePlayerData(const std::string& savePath) {
    static const bool done = [&savePath] {
        engine::Application::SetPersistentDataPath(WorkFolder());
        engine::Application::SetResourcesPath(PlayerDataResources(OSTRA_FUZZ_RESOURCES));
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 0, 0));
        GameDataManager::SetSaveFilePath(savePath);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
