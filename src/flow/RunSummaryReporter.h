#pragma once
// Publishes what the headless summary line reports, as it changes: the UI state, the stage chosen or
// played, its play time, the lobby's tab, the player's kills and level, the gold the player owns,
// and the weapons: the one equipped, each weapon's level and grade, the gems and chips owned,
// the pieces of equipment owned and how many results the chest result popup shows (0 when closed),
// and the battle tab's stage title as shown (in the player's language) once that tab has been shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class RunSummaryReporter : public engine::Component {
public:
    void LateUpdate() override;

    static const char* UIStateName(int state);
    static const char* LobbyTabName(int state);

private:
    std::optional<int> ui_;
    std::optional<int> stage_;
    std::optional<float> stageTime_;
    std::optional<int> kills_;
    std::optional<int> level_;
    std::optional<int> gold_;
    std::optional<int> lobby_;
    std::optional<int> weapon_;
    std::optional<int> gems_;
    std::optional<int> chip_;
    std::optional<std::vector<int>> weaponLevels_;
    std::optional<std::vector<int>> weaponGrades_;
    std::vector<int> levelsNow_;
    std::vector<int> gradesNow_;
    std::optional<int> equipment_;
    std::optional<int> chestResult_;
    std::optional<std::string> stageTitle_;
};
