/*
 * Looks up and changes the clear records of single stages, kept in one map per difficulty. Access
 * by stage and difficulty goes through FindStageRecord, where an unknown difficulty and a stage
 * without a record both end as null, so readers fall back to a default and writers do nothing.
 * Writers change the record in place and then save that one record. No method here creates a
 * record, so the maps must be filled before a clear or a best time can be kept.
 */
#include "playerdata/PlayerSaveStore.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataScenePort.h"

std::map<int, StageClearRecord>* GameDataManager::StageTableOf(int difficulty) {
    if (difficulty == static_cast<int>(DifficultyType::Normal)) return &NormalStageRecordDict;
    if (difficulty == static_cast<int>(DifficultyType::Hard)) return &HardStageRecordDict;
    return nullptr;
}

const std::map<int, StageClearRecord>* GameDataManager::StageTableOf(int difficulty) const {
    return const_cast<GameDataManager*>(this)->StageTableOf(difficulty);
}

const StageClearRecord* GameDataManager::FindStageRecord(int stage, int difficulty) const {
    const auto* table = StageTableOf(difficulty);
    if (table == nullptr) return nullptr;
    auto it = table->find(stage);
    return it == table->end() ? nullptr : &it->second;
}

namespace {
// The lookup is const, but the maps belong to the manager and the callers here are non-const
// methods, so writing through the pointer is allowed.
StageClearRecord* Mutable(const StageClearRecord* record) { return const_cast<StageClearRecord*>(record); }
}  // namespace

bool GameDataManager::IsStageCleared(int stage, int difficulty) const {
    if (stage <= 0) return false;
    const StageClearRecord* record = FindStageRecord(stage, difficulty);
    return record != nullptr && record->Cleared;
}

float GameDataManager::GetStageBestValue(int stage, int difficulty) const {
    if (stage <= 0) return 0.0f;
    const StageClearRecord* record = FindStageRecord(stage, difficulty);
    return record ? record->GetBestValue() : 0.0f;
}

void GameDataManager::MarkStageCleared(int stage, int difficulty) {
    StageClearRecord* record = Mutable(FindStageRecord(stage, difficulty));
    // A stage already cleared returns early, which spares a write to the save on each replay.
    if (record == nullptr || record->Cleared) return;
    record->Cleared = true;
    SaveStageRecord(*record);
}

// A tie with the best counts as a best and is saved.
void GameDataManager::UpdateStageBestValue(float playTime) {
    int stage = 0;
    int difficulty = 0;
    // With no stage chosen, the time is dropped.
    if (!PortSlot<PlayerDataScenePort>::Get().GetStageChoice(stage, difficulty)) return;
    StageClearRecord* record = Mutable(FindStageRecord(stage, difficulty));
    if (record == nullptr || !record->UpdateBestValue(playTime)) return;
    SaveStageRecord(*record);
}

// Without a record this flag reads as true, while the other two read as false; a caller cannot
// tell a missing record from one whose flag is set.
bool GameDataManager::GetStageRecordFlag1(int stage, int difficulty) const {
    const StageClearRecord* record = FindStageRecord(stage, difficulty);
    return record ? record->Flag1 : true;
}

bool GameDataManager::GetStageRecordFlag2(int stage, int difficulty) const {
    const StageClearRecord* record = FindStageRecord(stage, difficulty);
    return record ? record->Flag2 : false;
}

bool GameDataManager::GetStageRecordFlag3(int stage, int difficulty) const {
    const StageClearRecord* record = FindStageRecord(stage, difficulty);
    return record ? record->Flag3 : false;
}

void GameDataManager::SetStageRecordFlag1(int stage, int difficulty) {
    StageClearRecord* record = Mutable(FindStageRecord(stage, difficulty));
    if (record == nullptr || record->Flag1) return;
    record->Flag1 = true;
    SaveStageRecord(*record);
}

void GameDataManager::SetStageRecordFlag2(int stage, int difficulty) {
    StageClearRecord* record = Mutable(FindStageRecord(stage, difficulty));
    if (record == nullptr || record->Flag2) return;
    record->Flag2 = true;
    SaveStageRecord(*record);
}

void GameDataManager::SetStageRecordFlag3(int stage, int difficulty) {
    StageClearRecord* record = Mutable(FindStageRecord(stage, difficulty));
    if (record == nullptr || record->Flag3) return;
    record->Flag3 = true;
    SaveStageRecord(*record);
}

// The number is stored as given: a lower one also replaces a higher one, and nothing here limits
// it to the stage count.
void GameDataManager::SetUnlockedStage(int stage) {
    UnlockedStage = stage;
    Save().Save(GetSaveKey(SaveKeyType::UNLOCKED_STAGE), UnlockedStage);
}
