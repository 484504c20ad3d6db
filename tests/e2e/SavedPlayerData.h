// Opens a data folder's save in this process as the game does at start-up, so a test can seed a
// player before a run or read what a run left; the player data saves its changes as it makes them.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class GameDataManager;

class SavedPlayerData {
public:
    static void With(const std::string& dataDir, const std::function<void(GameDataManager&)>& use);
    // Every value of the folder's save by its key, read as stored: a run that should change nothing
    // leaves the same object behind.
    static nlohmann::json Values(const std::string& dataDir);
    // The values without the Login missions, whose count every entry to the lobby adds to.
    static nlohmann::json WithoutLoginMissions(nlohmann::json values);
};
