/*
 * Takes the game tables from one file into the manager and answers lookups on them.
 * LoadAllTableData must run before the lookups; it fills the members in one go, and the other
 * methods here only read them. Row getters return raw pointers into those tables, with null for a
 * row that does not exist, so callers have to test them and must not hold them across another
 * load. Further lookups search by column values, or split the "/" lists of a stage row into spawn
 * periods and map block names.
 */
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataScenePort.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"

namespace {

constexpr std::string_view kTag = "GameDataManager";

// An empty cell counts as blank as well, since all_of is true for no characters. The parameter is
// unsigned char because isspace is undefined for most negative values, which bytes of non-ASCII
// text can have as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Each piece of a "/" cell that reads as an int, formatted with the theme into a block name.
std::vector<std::string> BlockNames(const Ostra79::TableStage* row, const std::string& cell, std::string_view pattern) {
    std::vector<std::string> names;
    if (row == nullptr || IsBlank(cell)) return names;
    std::size_t start = 0;
    // The last piece ends at the end of the cell, which moves start one past the size and stops
    // the loop. For theme 2, the cell "3/x/5" and the pattern MAP_T{0}_{1}, the names are MAP_T2_3
    // and MAP_T2_5; x is dropped without a log line.
    while (start <= cell.size()) {
        std::size_t end = cell.find('/', start);
        if (end == std::string::npos) end = cell.size();
        const std::optional<int> piece = engine::Format::ParseInt(std::string_view(cell).substr(start, end - start));
        if (piece) names.push_back(engine::Format::String(pattern, row->STAGE_THEME, *piece));
        start = end + 1;
    }
    return names;
}

}  // namespace

// The table file is part of the build: without it, or with a table missing, nothing can start.
void GameDataManager::LoadAllTableData() {
    // Everything is read into a local set first, so a failed load throws before any table member
    // changes.
    Ostra79::TableSet set;
    std::string error;
    const std::string path = Ostra79::TableFile::DefaultPath();
    // The start-up that created the manager reports the failure once, as it ends the run.
    engine::JobScheduler* workers = PortSlot<PlayerDataScenePort>::Get().Workers();
    if (!Ostra79::TableFile::Load(path, set, error, workers)) throw std::runtime_error("table file " + path + ": " + error);
    // The tables are moved out of the set, which is not used again afterwards. A new table needs
    // its own line here; without one its member is never filled and lookups in it find nothing.
    TablePlayer = std::move(set.Get<Ostra79::TablePlayer>());
    TablePet = std::move(set.Get<Ostra79::TablePet>());
    TableStage = std::move(set.Get<Ostra79::TableStage>());
    TableSpawnPeriod = std::move(set.Get<Ostra79::TableSpawnPeriod>());
    TableEnemy = std::move(set.Get<Ostra79::TableEnemy>());
    TableItem = std::move(set.Get<Ostra79::TableItem>());
    TableReward = std::move(set.Get<Ostra79::TableReward>());
    TableProduct = std::move(set.Get<Ostra79::TableProduct>());
    TableProductBonus = std::move(set.Get<Ostra79::TableProductBonus>());
    TableEquipment = std::move(set.Get<Ostra79::TableEquipment>());
    TableEquipmentSpcStat = std::move(set.Get<Ostra79::TableEquipmentSpcStat>());
    TableWeapon = std::move(set.Get<Ostra79::TableWeapon>());
    TableWeaponSkill = std::move(set.Get<Ostra79::TableWeaponSkill>());
    TableActiveSkill = std::move(set.Get<Ostra79::TableActiveSkill>());
    TablePassiveSkill = std::move(set.Get<Ostra79::TablePassiveSkill>());
    TablePetSkill = std::move(set.Get<Ostra79::TablePetSkill>());
    TableLevel = std::move(set.Get<Ostra79::TableLevel>());
    TableAttendance = std::move(set.Get<Ostra79::TableAttendance>());
    TableMission = std::move(set.Get<Ostra79::TableMission>());
    TableMissionPointReward = std::move(set.Get<Ostra79::TableMissionPointReward>());
    TableMigration = std::move(set.Get<Ostra79::TableMigration>());
    TableSaveKey = std::move(set.Get<Ostra79::TableSaveKey>());
    TableTxt_EN = std::move(set.Get<Ostra79::TableTxt_EN>());
    TableTxt_KR = std::move(set.Get<Ostra79::TableTxt_KR>());
    TableTxt_JP = std::move(set.Get<Ostra79::TableTxt_JP>());
    TableTxt_AR = std::move(set.Get<Ostra79::TableTxt_AR>());
    TableTxt_TH = std::move(set.Get<Ostra79::TableTxt_TH>());
    TableTxt_VI = std::move(set.Get<Ostra79::TableTxt_VI>());
    TableTxt_TR = std::move(set.Get<Ostra79::TableTxt_TR>());
    TableTxt_HI = std::move(set.Get<Ostra79::TableTxt_HI>());
    ConfigRow = set.ConfigRow();
}

const Ostra79::TablePlayer* GameDataManager::GetPlayerRow(int index) const { return TablePlayer.Find(index); }
const Ostra79::TablePet* GameDataManager::GetPetRow(int index) const { return TablePet.Find(index); }
const Ostra79::TableStage* GameDataManager::GetStageRow(int index) const { return TableStage.Find(index); }
const Ostra79::TableSpawnPeriod* GameDataManager::GetSpawnPeriodRow(int index) const { return TableSpawnPeriod.Find(index); }
const Ostra79::TableEnemy* GameDataManager::GetEnemyRow(int index) const { return TableEnemy.Find(index); }
const Ostra79::TableItem* GameDataManager::GetItemRow(int index) const { return TableItem.Find(index); }
const Ostra79::TableReward* GameDataManager::GetRewardRow(int index) const { return TableReward.Find(index); }
const Ostra79::TableProduct* GameDataManager::GetProductRow(int index) const { return TableProduct.Find(index); }
const Ostra79::TableEquipment* GameDataManager::GetEquipmentRow(int index) const { return TableEquipment.Find(index); }
const Ostra79::TableWeapon* GameDataManager::GetWeaponTableRow(int index) const { return TableWeapon.Find(index); }
const Ostra79::TableWeaponSkill* GameDataManager::GetWeaponSkillRow(int index) const { return TableWeaponSkill.Find(index); }
const Ostra79::TableActiveSkill* GameDataManager::GetActiveSkillRow(int index) const { return TableActiveSkill.Find(index); }
const Ostra79::TablePassiveSkill* GameDataManager::GetPassiveSkillRow(int index) const { return TablePassiveSkill.Find(index); }
const Ostra79::TablePetSkill* GameDataManager::GetPetSkillRow(int index) const { return TablePetSkill.Find(index); }
const Ostra79::TableMission* GameDataManager::GetMissionRow(int index) const { return TableMission.Find(index); }
const Ostra79::TableMissionPointReward* GameDataManager::GetMissionPointRewardRowById(int index) const {
    return TableMissionPointReward.Find(index);
}
const Ostra79::TableMigration* GameDataManager::GetMigrationRow(int index) const { return TableMigration.Find(index); }
const Ostra79::TableSaveKey* GameDataManager::GetSaveKeyRow(int index) const { return TableSaveKey.Find(index); }

const Ostra79::TablePlayer* GameDataManager::GetSelectedPlayerRow() const { return GetPlayerRow(SelectPlayer); }

const Ostra79::TablePet* GameDataManager::GetSelectedPetRow() const {
    // The value -1 stands for no pet chosen and is answered without a table lookup.
    if (SelectPet == -1) return nullptr;
    return GetPetRow(SelectPet);
}

const Ostra79::TableStage* GameDataManager::GetCurrentStageRow() const {
    int stage = 0;
    int difficulty = 0;
    // Both difficulties share one stage row, so the difficulty is fetched but does not affect the
    // lookup. Null means that no stage is chosen or that the chosen one has no row.
    if (!PortSlot<PlayerDataScenePort>::Get().GetStageChoice(stage, difficulty)) return nullptr;
    return GetStageRow(stage);
}

// The count also serves as the highest stage number when ApplyServerPlayerData limits the unlocked
// stage, which holds only while stages are numbered from 1 without gaps.
int GameDataManager::GetStageCount() const { return static_cast<int>(TableStage.Count()); }

std::string GameDataManager::GetMigrationUrl(int migrationKind) const {
    const Ostra79::TableMigration* row = GetMigrationRow(migrationKind);
    return row ? row->MGR_URL : std::string();
}

float GameDataManager::GetExpForLevelUp(int level) const {
    const int count = static_cast<int>(TableLevel.Count());
    // Levels past the table use its last row: with 50 rows, level 60 needs as much as level 50.
    // This takes the row count as the highest level, so the rows must be numbered up to it without
    // gaps.
    if (level > count) level = count;
    const Ostra79::TableLevel* row = TableLevel.Find(level);
    return row ? row->EXP_FOR_LVUP : 100000.0f;
}

// Type, grade and level must match together; a type and grade without that level give null rather
// than the nearest level.
const Ostra79::TableWeaponSkill* GameDataManager::FindWeaponSkillRow(int weaponType, int grade, int level) const {
    return TableWeaponSkill.FindFirst([&](const Ostra79::TableWeaponSkill& r) {
        return r.WEAPON_TYPE == weaponType && r.SKILL_GRADE == grade && r.SKILL_LEVEL == level;
    });
}

const Ostra79::TableEquipmentSpcStat* GameDataManager::GetEquipSpcStatRow(int grade) const {
    return TableEquipmentSpcStat.FindFirst([&](const Ostra79::TableEquipmentSpcStat& r) { return r.EQ_GRADE == grade; });
}

const Ostra79::TableMissionPointReward* GameDataManager::GetMissionPointRewardRow(int period, int needPoint) const {
    return TableMissionPointReward.FindFirst([&](const Ostra79::TableMissionPointReward& r) {
        return r.NEED_POINT == needPoint && r.MISSION_PERIOD == period;
    });
}

int GameDataManager::FindMissionPointRewardIndex(int period, int needPoint) const {
    const Ostra79::TableMissionPointReward* row = GetMissionPointRewardRow(period, needPoint);
    // The result -1 says that no row has this period and point total, so it must be tested before
    // it is used as an index.
    return row ? row->MISSION_PT_REWARD_INDEX : -1;
}

const Ostra79::TableMission* GameDataManager::FindMissionRow(int period, int missionType) const {
    return TableMission.FindFirst([&](const Ostra79::TableMission& r) {
        return r.MISSION_PERIOD == period && r.MISSION_TYPE == missionType;
    });
}

std::vector<const Ostra79::TableMission*> GameDataManager::GetMissionRows(MissionPeriodType period) const {
    std::vector<const Ostra79::TableMission*> rows;
    for (const auto& row : TableMission) {
        // The address is that of the table's own row, which is why the loop variable is a
        // reference; with a copy the list would point to dead locals.
        if (row.MISSION_PERIOD == static_cast<int>(period)) rows.push_back(&row);
    }
    return rows;
}

std::vector<const Ostra79::TableMission*> GameDataManager::GetMissionRows() const {
    std::vector<const Ostra79::TableMission*> rows;
    for (const auto& row : TableMission) rows.push_back(&row);
    return rows;
}

std::vector<const Ostra79::TableAttendance*> GameDataManager::GetAttendanceRows(int week) const {
    // Weeks outside 0 to 4 are moved to the nearest end instead of giving an empty list, so week 7
    // returns the rows of week 4.
    const int clamped = std::clamp(week, 0, 4);
    std::vector<const Ostra79::TableAttendance*> rows;
    for (const auto& row : TableAttendance) {
        if (row.WEEK == clamped) rows.push_back(&row);
    }
    return rows;
}

// Days past the end of the sheet cycle through its last seven rows.
const Ostra79::TableAttendance* GameDataManager::GetAttendanceRow(int dayNumber) const {
    const int count = static_cast<int>(TableAttendance.Count());
    // With six rows or fewer there is no full week to repeat, and null is returned even for a day
    // that has a row.
    if (count <= 6) return nullptr;
    if (dayNumber > count) dayNumber = dayNumber % 7 + count - 7;
    return TableAttendance.Find(dayNumber);
}

std::queue<const Ostra79::TableSpawnPeriod*> GameDataManager::BuildSpawnPeriodQueue(int stageIndex) const {
    std::queue<const Ostra79::TableSpawnPeriod*> queue;
    const Ostra79::TableStage* stage = GetStageRow(stageIndex);
    if (stage == nullptr) return queue;
    // The queue keeps the order in which the split list gives the ids. An id without a row is
    // logged and left out, so the queue can be shorter than the list.
    for (int id : CommonExtensionUtil::SplitToIntList(stage->SPAWN_PERIOD_LIST, '/', true)) {
        if (const Ostra79::TableSpawnPeriod* period = GetSpawnPeriodRow(id)) {
            queue.push(period);
        } else {
            engine::Log::Error(kTag, "spawn period missing from TableSpawnPeriod: " + std::to_string(id));
        }
    }
    return queue;
}

std::vector<std::string> GameDataManager::GetInitialMapBlockNameList(int stageIndex) const {
    const Ostra79::TableStage* row = GetStageRow(stageIndex);
    return row ? BlockNames(row, row->INITIAL_MAP_BLOCK, "MAP_T{0}_{1}_Fake") : std::vector<std::string>{};
}

// The names come from ADD_MAP_BLOCK_LIST and carry no suffix. A blank cell gives an empty list, as
// does an unknown stage, so the two cases look the same to the caller.
std::vector<std::string> GameDataManager::GetAdditionalMapBlockNameList(int stageIndex) const {
    const Ostra79::TableStage* row = GetStageRow(stageIndex);
    return row ? BlockNames(row, row->ADD_MAP_BLOCK_LIST, "MAP_T{0}_{1}") : std::vector<std::string>{};
}

// Built from the same cell as GetInitialMapBlockNameList, so the two lists have the same length
// and order, and equal positions name the same block: for theme 1 and piece 4, MAP_T1_4_Fake there
// and MAP_T1_4_Render here.
std::vector<std::string> GameDataManager::GetInitialMapObstacleNameList(int stageIndex) const {
    const Ostra79::TableStage* row = GetStageRow(stageIndex);
    return row ? BlockNames(row, row->INITIAL_MAP_BLOCK, "MAP_T{0}_{1}_Render") : std::vector<std::string>{};
}
