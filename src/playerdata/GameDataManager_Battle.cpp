// The battle-resume record: captured from the running stage, saved under BATTLE_DATA, cleared when
// a stage is left in an orderly way.
#include "playerdata/BattleStageSnapshot.h"
#include "playerdata/GameDataManager.h"

namespace {

// The manager's battle skill arrays exist from the load step on; before it, new ones are made.
template <class Array>
void EnsureArray(std::shared_ptr<Array>& array, std::shared_ptr<Array> (*make)()) {
    // An array that already exists is kept, since it holds the levels or ids gained so far in the
    // battle.
    if (!array) array = make();
}

// Copies only what the stage knows about itself; level, health, gains and skills are filled in by
// CaptureBattleState afterwards.
void FillFromStage(StageRunRecord& record, const BattleStageSnapshot& stage) {
    record.StageIndex = stage.StageIndex;
    record.Difficulty = stage.Difficulty;
    record.SpawnPeriodIndex = stage.SpawnPeriodIndex;
    record.RemainPeriodTime = stage.RemainPeriodTime;
    record.ElapsedPlayTime = stage.ElapsedPlayTime;
    record.PlayerPosition = stage.PlayerPosition;
    record.HorizontalBlock = stage.HorizontalBlock;
    record.VerticalBlock = stage.VerticalBlock;
    record.HorizontalObstacle = stage.HorizontalObstacle;
    record.VerticalObstacle = stage.VerticalObstacle;
    record.MapBlockDataDict = stage.MapBlockDataDict;
}

}  // namespace

// Rebuilds the whole record from the stage snapshot, the caller's figures and the manager's skill
// arrays. With save false, only the record in memory is refreshed.
void GameDataManager::CaptureBattleState(bool save, std::int32_t level, float exp, float hp, std::int32_t killCount,
                                         std::int32_t gainGold, std::int32_t gainGem, std::int32_t gainChip,
                                         float petUltimateGauge, std::int32_t petRevivalLeft) {
    if (!BattleRecord) BattleRecord = std::make_shared<StageRunRecord>();
    StageRunRecord& record = *BattleRecord;
    FillFromStage(record, BattleStageSnapshot::FromRunningStage());
    record.PlayerLevel = level;
    record.PlayerExp = exp;
    record.PlayerHp = hp;
    record.KillCount = killCount;
    record.GainGold = gainGold;
    record.GainGem = gainGem;
    record.GainChip = gainChip;
    EnsureArray(BattleWeaponSkillLevels, &StageRunRecord::NewWeaponSkillLevels);
    EnsureArray(BattleActiveSkills, &StageRunRecord::NewSkillIds);
    EnsureArray(BattlePassiveSkills, &StageRunRecord::NewSkillIds);
    // The record takes the manager's own shared arrays, not copies, so a skill gained later
    // through AddBattleActiveSkill shows up in it without a new capture.
    record.WeaponSkillLevels = BattleWeaponSkillLevels;
    record.ActiveSkills = BattleActiveSkills;
    record.PassiveSkills = BattlePassiveSkills;
    record.PetUltimateGauge = petUltimateGauge;
    record.PetRevivalLeft = petRevivalLeft;
    // Saving comes last, so that it works on a completely filled record.
    if (save) SaveBattleRecord(BattleRecord);
}

void GameDataManager::ClearBattleState() {
    if (BattleRecord) {
        BattleRecord->Reset();
    } else {
        BattleRecord = std::make_shared<StageRunRecord>();
    }
    // Without this save the earlier capture would still be stored after the stage was left.
    SaveBattleRecord(BattleRecord);
    // New arrays replace the old ones instead of being zeroed in place, because the old ones may
    // still be shared with another holder.
    BattleWeaponSkillLevels = StageRunRecord::NewWeaponSkillLevels();
    BattleActiveSkills = StageRunRecord::NewSkillIds();
    BattlePassiveSkills = StageRunRecord::NewSkillIds();
}

std::string GameDataManager::BattleRecordToText(const StageRunRecord& record) { return StageRunRecord::ToText(record); }

StageRunRecord GameDataManager::ParseBattleRecord(const std::string& text) { return StageRunRecord::Parse(text); }
