// Opens a data folder's save in this process as the game does at start-up, so a test can seed a
// player before a run or read what a run left; the player data saves its changes as it makes them.
#pragma once

#include <functional>
#include <string>

class GameDataManager;

class SavedPlayerData {
public:
    static void With(const std::string& dataDir, const std::function<void(GameDataManager&)>& use);
};
