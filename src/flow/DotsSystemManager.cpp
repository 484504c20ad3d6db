/*
 * Turns requests made by kind into changes on scene objects, mostly by scanning FollowUnitList and
 * FollowUnitFxList for entries of that kind, so several entries can answer one request.
 * SetFollowUnit only stores the owner entity; the movement comes later, when Update lets each unit
 * follow. The pet object is built on demand by SetPetActive and kept in CurrPetUnit, which the
 * line effect and attack effect requests then use. System pointers and effects may be unset, and
 * the calls on them are then skipped or answered with a default.
 */
#include "flow/DotsSystemManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ecs/SystemBase.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "playerdata/GameDataManager.h"
#include "units/PetUnit.h"
#include "units/PlayerUnit.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

// The two ids UsePetUltimate accepts; any other id returns before the player-data system is told.
constexpr int FireWingSkillId = 103001;
constexpr int SupernovaSkillId = 103002;
// Added to the player's height: with the player at (2, 0, 5) the effect is placed at (2, 7, 5).
constexpr float SupernovaHeight = 7.0f;

}  // namespace

void DotsSystemManager::Update() {
    for (const auto& unit : FollowUnitList) {
        if (unit) unit->Follow();
    }
}

void DotsSystemManager::SetSystemEnabled(engine::SystemBase* system, bool enabled) {
    if (system != nullptr) system->Enabled = enabled;
}

bool DotsSystemManager::IsSystemEnabled(const engine::SystemBase* system) {
    return system != nullptr && system->Enabled;
}

// Counts as 0 while no spawner is set, so callers need no check of their own.
int DotsSystemManager::GetSpawnedEnemyCount() const {
    return EnemySpawnSystem != nullptr ? EnemySpawnSystem->SpawnedEnemyCnt : 0;
}

float DotsSystemManager::GetPetGaugeValue() const {
    if (!IsSystemEnabled(PlayerDataSystem)) return 0.0f;
    return PlayerDataSystem->GetPetGaugeValue();
}

// The fallback is 1, unlike the 0 of GetPetGaugeValue, so without a running player-data system the
// ratio reads as full while the value reads as empty.
float DotsSystemManager::GetPetGaugeRatio() const {
    if (!IsSystemEnabled(PlayerDataSystem)) return 1.0f;
    return PlayerDataSystem->GetPetGaugeRatio();
}

// The supernova has a scene part, the shake and the burst, before the player-data system is told;
// the fire wing skips straight to that last step.
void DotsSystemManager::UsePetUltimate(int petSkillId) {
    if (petSkillId == SupernovaSkillId) {
        if (DctCamShake) DctCamShake();
        if (FxSupernova != nullptr) {
            // Stopped before it is moved, so that Play starts the effect afresh at the new place
            // even if an earlier one is still running.
            FxSupernova->Stop(true);
            GameMainManager* main = GameMainManager::Instance();
            // Without a player the effect still plays, at the position it had last.
            if (main != nullptr && main->CurrPlayer != nullptr) {
                FxSupernova->transform()->SetPosition(main->CurrPlayer->GetPosition() +
                                                      engine::float3(0.0f, SupernovaHeight, 0.0f));
            }
            FxSupernova->Play();
        }
    } else if (petSkillId != FireWingSkillId) {
        return;
    }
    if (PlayerDataSystem != nullptr) PlayerDataSystem->ActivatePetUltimate();
}

// Two steps: first the side effect that belongs to the kind, then the new owner for the matching
// units. An empty list ends the call before both, so neither the revival effect nor the pet reacts
// then.
void DotsSystemManager::SetFollowUnit(FollowUnitType type, engine::Entity owner) {
    if (FollowUnitList.empty()) return;
    switch (type) {
        case FollowUnitType::RevivalFx:
            if (FxRevival != nullptr) {
                // A revival during a running effect restarts it from the beginning.
                FxRevival->Stop(true);
                FxRevival->Play();
            }
            break;
        case FollowUnitType::PetElecLine:
            if (CurrPetUnit != nullptr) CurrPetUnit->PlayElecLine(owner);
            break;
        case FollowUnitType::Pet:
            // The owner doubles as the switch: a Null owner hides the pet, a real one shows it and
            // creates it if needed.
            SetPetActive(!owner.IsNull());
            break;
        default:
            break;
    }
    // Runs for kinds without a case above too, since storing the owner is all they need.
    for (const auto& unit : FollowUnitList) {
        if (unit && unit->UnitType == type) unit->EntOwner = owner;
    }
}

void DotsSystemManager::SetFollowUnitScale(FollowUnitType type, float scale, bool local) {
    for (const auto& unit : FollowUnitList) {
        if (unit && unit->UnitType == type) unit->SetScale(scale, local);
    }
}

void DotsSystemManager::SetFollowParticleScale(FollowParticleType type, float scale, bool local) {
    for (FollowUnitParticle& fx : FollowUnitFxList) {
        if (fx.ParticleType == type && fx.Particles != nullptr) fx.SetScale(scale, local);
    }
}

// Maps each action to one effect kind, to the attack effect of the current pet, or to nothing. The
// names of the actions and of the effect kinds differ in places, so a new action needs its own
// case here.
void DotsSystemManager::DoFollowUnitAction(FollowUnitActionType action) {
    using A = FollowUnitActionType;
    using P = FollowParticleType;
    switch (action) {
        case A::Active_BulletDrone:
            PlayFollowParticles(P::BulletDrone_Activation);
            break;
        case A::Deactive_BulletDrone:
            StopFollowParticles(P::BulletDrone_Activation);
            break;
        case A::PlayFx_BulletDrone_Muzzle_L:
            PlayFollowParticles(P::BulletDrone_Muzzle_L);
            break;
        case A::PlayFx_BulletDrone_Muzzle_R:
            PlayFollowParticles(P::BulletDrone_Muzzle_R);
            break;
        case A::Active_MagneticShield:
            PlayFollowParticles(P::MagneticShield);
            break;
        case A::Deactive_MagneticShield:
            StopFollowParticles(P::MagneticShield);
            break;
        case A::Deactive_IceDroneAirGun:
            StopFollowParticles(P::IceDrone_AirGun);
            // The animation starts only when the air gun ends; switching it on leaves the animator
            // alone.
            if (IceDroneAnimator != nullptr) IceDroneAnimator->Play("happy");
            break;
        case A::Active_IceDroneAirGun:
            PlayFollowParticles(P::IceDrone_AirGun);
            break;
        case A::Active_RedDragon:
            PlayFollowParticles(P::RedDragon);
            break;
        case A::Deactive_RedDragon:
            StopFollowParticles(P::RedDragon);
            break;
        case A::Active_SuperMagnetic:
            GameSoundManager::Instance()->PlaySound(SoundType::Pet_SuperMagnetic);
            PlayFollowParticles(P::SuperMagnetic);
            break;
        case A::Deactive_SuperMagnetic:
            StopFollowParticles(P::SuperMagnetic);
            break;
        case A::Active_AttackFx:
            if (CurrPetUnit != nullptr) CurrPetUnit->SetActiveFx(true);
            break;
        case A::Deactive_AttackFx:
            if (CurrPetUnit != nullptr) CurrPetUnit->SetActiveFx(false);
            break;
        default:
            break;  // resizing comes as scale requests
    }
}

void DotsSystemManager::PlayFollowParticles(FollowParticleType type) {
    // None stands for no effect, so entries left at None are not started by such a request.
    if (type == FollowParticleType::None) return;
    for (FollowUnitParticle& fx : FollowUnitFxList) {
        if (fx.ParticleType == type) fx.Play();
    }
}

void DotsSystemManager::StopFollowParticles(FollowParticleType type) {
    if (type == FollowParticleType::None) return;
    for (FollowUnitParticle& fx : FollowUnitFxList) {
        if (fx.ParticleType == type) fx.Stop();
    }
}

// Cuts the units loose from their entities and stops the listed effects. The pet object keeps its
// visibility; SetPetActive changes that.
void DotsSystemManager::ResetFollowUnits() {
    for (const auto& unit : FollowUnitList) {
        if (unit) unit->EntOwner = engine::Entity::Null;
    }
    for (FollowUnitParticle& fx : FollowUnitFxList) fx.Stop();
}

// Showing the pet first brings CurrPetUnit in line with the player's selection; hiding keeps the
// object, so showing the same pet again needs no new instance.
void DotsSystemManager::SetPetActive(bool active) {
    if (active) {
        GameDataManager* data = GameDataManager::Instance();
        // Without player data the selection is -1, which gives slot -2 and creates no pet.
        const int selected = data != nullptr ? data->SelectPet : -1;
        if (CurrPetUnit != nullptr && CurrPetUnit->PetIdx != selected) {
            engine::Scene::Destroy(CurrPetUnit->gameObject());
            // Cleared at once because the creation below runs only when no pet is held.
            CurrPetUnit = nullptr;
        }
        // Selections count from 1 and slots from 0: pet 3 uses slot 2 and loads the path ending in
        // PetUnit_3. Selections 0 and 5 fall outside the four slots.
        const int slot = selected - 1;
        if (CurrPetUnit == nullptr && slot >= 0 && slot < PetTemplateCount) {
            // A prefab is loaded at the first use of its slot and reused later; a load that gave
            // null is tried again next time.
            if (PetUnitTemplates[static_cast<size_t>(slot)] == nullptr) {
                PetUnitTemplates[static_cast<size_t>(slot)] =
                    engine::Resources::Load(engine::Format::String(PetUnitPathFormat, slot + 1));
            }
            if (const engine::PrefabAsset* prefab = PetUnitTemplates[static_cast<size_t>(slot)]) {
                engine::Transform* parent = TransPetUnitParent != nullptr ? TransPetUnitParent : transform();
                engine::GameObject* object = engine::Scene::Instantiate(prefab, parent);
                CurrPetUnit = object != nullptr ? object->GetComponent<PetUnit>() : nullptr;
                if (CurrPetUnit != nullptr) {
                    engine::Transform* t = object->transform();
                    // The local pose is reset so that the pet sits exactly on its parent, whatever
                    // pose the prefab was saved with.
                    t->SetLocalPosition(engine::float3(0.0f));
                    t->SetLocalEulerAngles(engine::float3(0.0f));
                    t->SetLocalScale(engine::float3(1.0f));
                }
            }
        }
    }
    if (CurrPetUnit != nullptr) CurrPetUnit->gameObject()->SetActive(active);
}
