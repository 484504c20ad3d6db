// The end of a stage: rewards, mission counters, records and unlocks, the result screen; and the
// clean-up that every way out of a stage goes through.
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Color.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/UIStateType.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/PlayerSaveStore.h"
#include "tables/TableEnums.h"
#include "tables/TableStage.h"
#include "tables/TableWeapon.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerUnit.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

constexpr int kFirstWeapon = static_cast<int>(WeaponType::Pistol);
constexpr int kLastWeapon = static_cast<int>(WeaponType::DragonGun);
constexpr float kUnitYaw = -45.0f;

GameStageManager* Stage() { return GameStageManager::HasInstance() ? GameStageManager::Instance() : nullptr; }

// Zero when there is no stage manager, so the end of a stage can still be recorded and shown.
float PlayTime() {
    const GameStageManager* stage = Stage();
    return stage != nullptr ? stage->ElapsedPlayTime : 0.0f;
}

}  // namespace

void GameMainManager::OnStageEnd(bool isSuccess, const PlayerCompData& player) {
    if (stageEnded_) return;
    // Set before anything else runs, so a second call, for example a death in the same frame as a
    // clear, returns above. SpawnPlayer lowers it for the next stage.
    stageEnded_ = true;
    // The loop stops here, also for a death: no later period can end the same stage a second time.
    if (GameStageManager* stage = Stage()) stage->StopStageRoutines();
    // The handle is kept so that ReturnToAccountCheck can stop this one routine without touching
    // others on the manager.
    endOfStageRoutine_ = StartRoutine(EndOfStageRoutine(isSuccess, player));
}

// The player component is taken by value: the coroutine keeps its own copy, which stays valid even
// if the caller's component changes or goes away before the body runs.
engine::Routine GameMainManager::EndOfStageRoutine(bool isSuccess, PlayerCompData player) {
    EndStage(isSuccess, player);
    co_await engine::NextFrame{};
}

// The run's rewards, records and unlocks and the end of its battle record are one save: a save
// that fails leaves the earlier state on disk, never half a stage.
void GameMainManager::EndStage(bool isSuccess, const PlayerCompData& player) {
    const bool isHard = CurrDifficulty == static_cast<int>(DifficultyType::Hard);
    GameDataManager* data = GameDataManager::Instance();
    std::optional<PlayerSaveStore::Group> saved;
    if (data != nullptr) {
        // Opened before the first change, so the best value, unlocks, goods and cleared battle
        // record below all fall into the same group.
        saved.emplace(data->Save());
        data->UpdateStageBestValue(PlayTime());
    }
    // Must come before ApplyStageProgress, which can move CurrStage on. After a first Normal clear
    // of stage 5 it becomes 6, and the clear reward would then be rolled from the row of stage 6.
    const std::vector<StageRewardEntry> rewards = BuildStageRewards(isSuccess, isHard, player);
    const Ostra79::TableWeapon* unlocked = ApplyStageProgress(isSuccess, isHard, player);
    if (data != nullptr) {
        for (const StageRewardEntry& entry : rewards) {
            switch (static_cast<GoodsType>(entry.Goods)) {
                case GoodsType::Chip: data->AddChip(entry.Count); break;
                case GoodsType::Gem: data->AddGem(entry.Count); break;
                case GoodsType::Gold: data->AddGold(entry.Count); break;
                default: break;
            }
        }
        data->ClearBattleState();
    }
    // Ends the save group before the result screen is shown, so nothing the screen does becomes
    // part of it.
    saved.reset();
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowResult(isSuccess, isHard, player, rewards, PlayTime(), unlocked);
}

std::vector<StageRewardEntry> GameMainManager::BuildStageRewards(bool isSuccess, bool isHard,
                                                                 const PlayerCompData& player) const {
    std::vector<StageRewardEntry> rewards;
    const int drop = static_cast<int>(StageRewardType::InGmaeDrop);
    // Goods with a zero amount get no entry: 120 gold, 0 gems and 2 chips make two entries, gold
    // first.
    if (player.GainGold > 0) rewards.emplace_back(drop, static_cast<int>(GoodsType::Gold), player.GainGold);
    if (player.GainGem > 0) rewards.emplace_back(drop, static_cast<int>(GoodsType::Gem), player.GainGem);
    if (player.GainChip > 0) rewards.emplace_back(drop, static_cast<int>(GoodsType::Chip), player.GainChip);
    const GameDataManager* data = GameDataManager::Instance();
    // A failed stage still pays out what was picked up; only the clear reward is left out.
    if (!isSuccess || data == nullptr) return rewards;
    const Ostra79::TableStage* row = data->GetStageRow(CurrStage);
    if (row == nullptr) return rewards;
    const int rewardIndex = isHard ? row->HARD_RE_CLEAR_REWARD_IDX : row->RE_CLEAR_REWARD_IDX;
    for (const StageRewardEntry& entry : data->RollGoodsRewards(rewardIndex, StageRewardType::StageClear, row->GOLD_VAR)) {
        rewards.push_back(entry);
    }
    return rewards;
}

// Any clear is recorded as cleared; only a Normal clear of the highest unlocked stage unlocks the
// next stage and the weapons tied to the cleared one.
const Ostra79::TableWeapon* GameMainManager::ApplyStageProgress(bool isSuccess, bool isHard,
                                                                const PlayerCompData& player) {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return nullptr;
    if (data->MissionBook) {
        if (isSuccess) data->MissionBook->AddProgress(MissionType::StageClear, 1);
        // Kills and passed boss periods count for failed stages too; only the StageClear counter
        // needs a success.
        data->MissionBook->AddProgress(MissionType::KillZombie, player.KillCnt);
        const GameStageManager* stage = Stage();
        const int bosses = stage != nullptr ? stage->CountPassedBossPeriods() : 0;
        if (bosses > 0) data->MissionBook->AddProgress(MissionType::KillBoss, bosses);
    }
    if (!isSuccess) return nullptr;
    data->MarkStageCleared(CurrStage, CurrDifficulty);
    // With stage 5 of 20 unlocked, a clear of stage 3 or a Hard clear of 5 ends here, while a
    // Normal clear of 5 goes on to unlock 6. At stage 20 there is nothing further to unlock, so a
    // weapon tied to it is left to UnlockFreeWeapons at the lobby entry.
    if (isHard || CurrStage != data->UnlockedStage || data->UnlockedStage >= data->GetStageCount()) return nullptr;
    data->SetUnlockedStage(data->UnlockedStage + 1);
    const Ostra79::TableWeapon* unlocked = nullptr;
    for (int w = kFirstWeapon; w <= kLastWeapon; ++w) {
        const auto type = static_cast<WeaponType>(w);
        const Ostra79::TableWeapon* row = data->GetWeaponTableRow(data->GetWeaponIdFor(type));
        // For rows of unlock type 1 the price holds a stage number, not an amount of goods. It is
        // compared with the stage just cleared, so CurrStage may not move on until this loop is
        // done.
        if (row == nullptr || row->UNLOCK_TYPE != 1 || row->UNLOCK_PRICE != CurrStage || data->IsWeaponOwned(type)) continue;
        data->SetWeaponLevel(type, 1);
        data->AddWeaponNewlyUnlocked(type);
        unlocked = row;
    }
    // The newly unlocked stage becomes the selected one, so the next start plays it.
    CurrStage = data->UnlockedStage;
    return unlocked;
}

// Works from any state: each manager and the player are checked first, and with CurrPlayer already
// null a second call skips the unit part.
void GameMainManager::CleanUpStage() {
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) {
        // The two systems are switched off before the follow units, particles and player are
        // cleared away, so they do not go on working on a stage that is being taken down.
        DotsSystemManager::SetSystemEnabled(dots->PlayerDataSystem, false);
        DotsSystemManager::SetSystemEnabled(dots->EnemySpawnSystem, false);
        dots->ResetFollowUnits();
    }
    if (ResourceManager* res = ResourceManager::Instance()) res->ClearAllParticles();
    if (GameDataManager* data = GameDataManager::Instance()) {
        if (!keepBattleRecordAtCleanUp_) data->ClearBattleState();
    }
    // The request to keep the record holds for one clean-up only; left set, it would keep the
    // record of a later stage that was really left.
    keepBattleRecordAtCleanUp_ = false;
    if (CurrPlayer != nullptr) {
        // The listener rides on the unit during a stage; it must not go dark with it.
        if (CurrAudioListener != nullptr && CurrAudioListener->transform()->parent() == CurrPlayer->transform()) {
            AttachAudioListener(nullptr);
        }
        CurrPlayer->gameObject()->SetActive(false);
        CurrPlayer->transform()->SetPosition(engine::float3(0.0f));
        CurrPlayer->transform()->SetEulerAngles(engine::float3(0.0f, kUnitYaw, 0.0f));
        // Only the running-stage pointer is dropped. SpawnedPlayerUnit still holds the inactive
        // unit, which SpawnPlayer reuses for the same character.
        CurrPlayer = nullptr;
    }
}

void GameMainManager::ReturnToTitle() {
    if (GameSoundManager* sound = GameSoundManager::Instance()) {
        sound->StopMusic();
        sound->StopAllEffects();
    }
    // keepBattleRecordAtCleanUp_ is normally false on this path, so leaving this way also gives up
    // the battle record.
    CleanUpStage();
    if (GameUIManager* ui = GameUIManager::Instance()) {
        if (ui->PnInGame != nullptr) ui->PnInGame->HideAllDamageFloating();
        ui->Fade(false, engine::Colors::Black, GameTuningConstants::FadeDuration, nullptr);
    }
}

void GameMainManager::ReturnToLobbyKeepingRecord() {
    // Must be set before the change of state, since CleanUpStage reads it. Without a UI manager
    // the clean-up is called directly; otherwise the flag waits for the next CleanUpStage,
    // whichever path calls it.
    keepBattleRecordAtCleanUp_ = true;
    GameUIManager* ui = GameUIManager::Instance();
    if (ui == nullptr) {
        CleanUpStage();
        return;
    }
    ui->ChangeUIState(UIStateType::Lobby, true, nullptr);
}
