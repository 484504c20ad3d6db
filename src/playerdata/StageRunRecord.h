#pragma once
// Snapshot of a running stage, kept so that a stage interrupted by the application being closed can
// be continued. Saved as one text under BATTLE_DATA.
//
// The three skill arrays and the map-block dictionary are shared objects: after a capture or a load
// the manager's battle skill arrays and the map manager's saved-block dictionary are these very
// objects, so later changes through them are what the next save writes. Reset() swaps in new objects
// and never empties the shared ones.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec3.hpp>

// Grid coordinates of a map block: (column, row).
using MapBlockCoord = std::pair<std::int32_t, std::int32_t>;

// A placed map block: the block template's name and its rotation about the up axis in degrees.
struct MapBlockEntry {
    std::string Name;
    float Angle = 0.0f;
    bool operator==(const MapBlockEntry&) const = default;
};

using MapBlockDataMap = std::map<MapBlockCoord, MapBlockEntry>;
using WeaponSkillLevelArray = std::array<std::int32_t, 3>;
using SkillIdArray = std::array<std::int32_t, 4>;

class StageRunRecord {
public:
    std::int32_t StageIndex = 0;
    std::int32_t Difficulty = 1;  // DifficultyType: 1 Normal, 2 Hard
    std::int32_t SpawnPeriodIndex = 0;
    float RemainPeriodTime = -1.0f;  // -1 for a boss period or none
    float ElapsedPlayTime = 0.0f;
    glm::vec3 PlayerPosition{0.0f, 0.0f, 0.0f};
    std::int32_t HorizontalBlock = 0;
    std::int32_t VerticalBlock = 0;
    std::int32_t HorizontalObstacle = 0;
    std::int32_t VerticalObstacle = 0;
    std::shared_ptr<MapBlockDataMap> MapBlockDataDict;
    std::int32_t PlayerLevel = 1;
    float PlayerExp = 0.0f;
    float PlayerHp = 1000.0f;
    std::int32_t KillCount = 0;
    std::int32_t GainGold = 0;
    std::int32_t GainGem = 0;
    std::int32_t GainChip = 0;
    std::shared_ptr<WeaponSkillLevelArray> WeaponSkillLevels;
    std::shared_ptr<SkillIdArray> ActiveSkills;  // ids; the last three digits are the level
    std::shared_ptr<SkillIdArray> PassiveSkills;
    float PetUltimateGauge = -1.0f;  // -1: the pet has no ultimate gauge
    std::int32_t PetRevivalLeft = 0;  // 1: the pet's revival is still unused

    StageRunRecord();

    void Reset();
    // A stage that can be continued.
    bool IsValid() const;
    // A level-up choice was due but not made when the record was taken.
    bool HasPendingSkillPick() const;

    // The saved text: 33 pieces, each followed by '/'.
    static std::string ToText(const StageRunRecord& record);
    // Always gives a record. Accepts the older texts without the obstacle pieces (28, 29) and without
    // the difficulty and pet pieces (30 to 32). A text that is damaged in any other way (too few
    // pieces, a number that does not read) gives an empty record, so no broken stage is offered.
    static StageRunRecord Parse(std::string_view text);

    static std::shared_ptr<WeaponSkillLevelArray> NewWeaponSkillLevels();
    static std::shared_ptr<SkillIdArray> NewSkillIds();
};
