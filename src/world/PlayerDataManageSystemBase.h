#pragma once
// The bridge between the persistent player data and a stage's combat components. Created disabled;
// enabling it starts a stage (fresh, or continued from the battle-resume record), every frame it keeps
// the weapon and player components in step with the skills, turns experience into levels and saves
// the battle every ten seconds, its operations serve the level-up choices, recovery, the pet's
// ultimate, reward boxes and the end of the stage, and disabling it removes everything of the stage.
//
// Sources by area:
//   PlayerDataManageSystemBase.cpp           lifecycle, singleton readers, the start of a stage
//   PlayerDataManageSystemBase_Skills.cpp    skill components and the weapon modifiers
//   PlayerDataManageSystemBase_Frame.cpp     the frame update, refreshes, battle save
//   PlayerDataManageSystemBase_Actions.cpp   level-up choices, recovery, pet ultimate, boxes, stage end
//   PlayerDataManageSystemBase_Dispose.cpp   removal of the stage's components
#include <memory>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataSceneHooks.h"
#include "world/ResourceCompData.h"
#include "world/StatusEffectConfig.h"
#include "world/WeaponCompData.h"
#include "world/skills/WeaponSkillModifiers.h"

class GameDataManager;
class PlayerDataRefreshSystem;
class StageRunRecord;
namespace Ostra79 {
struct TablePlayer;
}

class PlayerDataManageSystemBase : public engine::SystemBase {
public:
    PlayerDataManageSystemBase();

    // A copy of the resource singleton, taken while the copy is not ready.
    ResourceCompData ResMng;
    // Seconds until the next periodic battle save.
    float RemainSaveTime = 0.0f;
    // The scene side: the hooks installed when the system is made (do-nothing ones without any);
    // never null.
    std::shared_ptr<PlayerDataSceneHooks> SceneHooks;

    // --- singleton readers: the zero value, or Null, when absent
    PlayerCompData GetPlayerCompData();
    WeaponCompData GetWeaponCompData();
    engine::Entity GetActiveSkillEntity(ActiveSkillType kind);
    engine::Entity GetPassiveSkillEntity(PassiveSkillType kind);
    engine::Entity GetWeaponSkillTierEntity(int tier);
    bool GetPlayerUnit();

    // --- the start of a stage
    WeaponCompData CreateWeaponComp(engine::EntityCommandBuffer& ecb);
    void CreatePlayerComp(engine::EntityCommandBuffer& ecb, const WeaponCompData& wData);
    void CreatePetComp(engine::EntityCommandBuffer& ecb, const engine::float3& posPlayer, float magRange);
    WeaponSkillModifiers GetWeaponSkillModifiers(WeaponType type);

    // --- skill components
    void InitActiveSkillComp(engine::EntityCommandBuffer& ecb, int skillIndex, bool isActive, bool isInstantiate);
    void InitPassiveSkillComp(engine::EntityCommandBuffer& ecb, int skillIndex, bool isActive, bool isInstantiate);
    void InitWeaponSkillComp(engine::EntityCommandBuffer& ecb, WeaponType type, int tier, int level, bool isInstantiate,
                             bool isLevelUp);
    void InitPetSkillComp(engine::EntityCommandBuffer& ecb, PetSkillType skillType, const StageRunRecord* saveData);

    // --- every frame
    void RefreshWeaponComp(engine::EntityCommandBuffer& ecb);
    void RefreshPlayerComp(engine::EntityCommandBuffer& ecb);
    void SaveBattleState(bool forceSave);
    int GetWeaponSkillTierLevel(int tier);
    int IsPetRevivalAvailable();

    // --- operations of the running stage
    void LevelUpWeaponSkill(int tier);
    void AcquireActiveSkill(int skillIndex);
    void AcquirePassiveSkill(int skillIndex);
    void RecoverPlayerHp(float recoverRatio);
    void ActivatePetUltimate();
    float GetPetGaugeValue();
    float GetPetGaugeRatio();
    void SpawnRewardDropBox(int rewardIdx);
    void FinishStage(bool withBossKill);
    void MarkPlayerAnimEvent(bool& found);
    void CreateFireWing(engine::EntityCommandBuffer& ecb, const engine::float3& posSpawn, const engine::float3& destination,
                        float baseAtkDam, float atkBonus, float hitboxRadius, float bulletScale, float moveSpeed,
                        float atkDist, const PetCompData& petData, const StatusEffectConfig& seConfig, float time2Destroy);

    // --- the end of a stage
    void DisposeCompData();
    void DestroyAllHitboxes(engine::EntityCommandBuffer& ecb);
    void DestroyAllExpItems(engine::EntityCommandBuffer& ecb);
    void DestroyAllDropItems(engine::EntityCommandBuffer& ecb);
    void DestroyAllDropBoxes(engine::EntityCommandBuffer& ecb);

protected:
    void OnCreate() override;
    void OnStartRunning() override;
    void OnUpdate() override;
    void OnStopRunning() override;

private:
    // The character's stats from its row and the equipped items: the part a player refresh recomputes.
    static void FillStats(PlayerCompData& p, const GameDataManager& data, const Ostra79::TablePlayer& row,
                          const WeaponCompData& w);
    GameDataManager* Data() const;
    engine::EntityCommandBuffer& NewCommandBuffer();
    void RefreshResMng();
    void ProcessExpChange();
    void StartStage();

    // Holds the refreshes until the next frame's begin-simulation point; created with this system.
    PlayerDataRefreshSystem* refresher_ = nullptr;
    // FinishStage has ended this stage; cleared when a stage starts.
    bool stageFinished_ = false;
};
