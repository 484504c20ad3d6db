#pragma once
// The scene-side bridge to the entity systems: it holds the player-data system and the enemy
// spawner once the entity world is loaded, switches systems on and off, gives the HUD the pet's
// ultimate gauge, fires the pet's ultimate, creates and shows the pet object, and drives the
// scene objects that follow entities (follow units) and the effects switched by kind. It reaches
// systems of several world folders and scene objects, so it lives with the managers; the request
// dispatcher reaches it through the SceneRequestSink.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"
#include "framework/MonoSingletonDontDestory.h"
#include "world/FollowParticleType.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitOnMono.h"
#include "world/FollowUnitParticle.h"
#include "world/FollowUnitType.h"

namespace engine {
class Animator;
class ParticleSystem;
class PrefabAsset;
class SystemBase;
class Transform;
}  // namespace engine
class EnemySpawnSystemBase;
class PetUnit;
class PlayerDataManageSystemBase;

class DotsSystemManager : public MonoSingletonDontDestory<DotsSystemManager> {
public:
    static constexpr const char* PetUnitPathFormat = "Prefabs/Pets/OnInGame/PetUnit_{0}";
    static constexpr int PetTemplateCount = 4;

    // Entries may be null (missing); they are skipped.
    std::vector<std::shared_ptr<FollowUnitOnMono>> FollowUnitList;
    std::vector<FollowUnitParticle> FollowUnitFxList;
    engine::Animator* IceDroneAnimator = nullptr;
    // The camera shake (a shake-position tween); plays from its start value. Unset: no shake.
    std::function<void()> DctCamShake;
    engine::ParticleSystem* FxSupernova = nullptr;
    engine::ParticleSystem* FxRevival = nullptr;
    PetUnit* CurrPetUnit = nullptr;
    engine::Transform* TransPetUnitParent = nullptr;
    std::array<const engine::PrefabAsset*, PetTemplateCount> PetUnitTemplates{};
    EnemySpawnSystemBase* EnemySpawnSystem = nullptr;
    PlayerDataManageSystemBase* PlayerDataSystem = nullptr;

    void Update() override;

    // --- systems
    static void SetSystemEnabled(engine::SystemBase* system, bool enabled);
    static bool IsSystemEnabled(const engine::SystemBase* system);
    int GetSpawnedEnemyCount() const;

    // --- HUD and pet ultimate
    float GetPetGaugeValue() const;
    float GetPetGaugeRatio() const;
    void UsePetUltimate(int petSkillId);

    // --- follow units and particles
    void SetFollowUnit(FollowUnitType type, engine::Entity owner);
    void SetFollowUnitScale(FollowUnitType type, float scale, bool local);
    void SetFollowParticleScale(FollowParticleType type, float scale, bool local);
    void DoFollowUnitAction(FollowUnitActionType action);
    void PlayFollowParticles(FollowParticleType type);
    void StopFollowParticles(FollowParticleType type);
    void ResetFollowUnits();
    void SetPetActive(bool active);
};
