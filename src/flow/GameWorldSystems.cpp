#include "flow/GameWorldSystems.h"

#include "combat/CollectDropItemSystem.h"
#include "combat/DropRewardBoxSystem.h"
#include "combat/HitboxDamageSystem.h"
#include "combat/HitboxMoveSystem.h"
#include "combat/SlashCollisionLayer.h"
#include "enemies/EnemyAnimationSystem.h"
#include "enemies/EnemyAttackPatternSystem.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/EnemyStateSystem.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "player/PetStateSystem.h"
#include "player/PlayerStateSystem.h"
#include "skills/AS_AggroRobot_System.h"
#include "skills/AS_Blade_System.h"
#include "skills/AS_BulletDrone_System.h"
#include "skills/AS_ElectricTrap_System.h"
#include "skills/AS_FireworksRocket_System.h"
#include "skills/AS_IceDrone_System.h"
#include "skills/AS_LightningStorm_System.h"
#include "skills/AS_MagneticShield_System.h"
#include "skills/WS_DragonGun_T3_System.h"
#include "skills/WS_RailGun_T3_System.h"
#include "skills/WS_Spear_T3_System.h"
#include "world/PlayerAgentSyncSystemBase.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/StageLeftoverSweepSystem.h"
#include "world/TransformCacheRefreshSystem.h"

void GameWorldSystems::Create(engine::World& world) {
    // Elites and bosses steer through the crowd; every agent is kept apart by its separation.
    engine::CrowdSteeringSystem::Install(world);
    // The damage pass reads the contacts of the trigger step just before it. Bodies meet by their
    // footprints: the pet's shots fly at its height and flying skills above the enemies they hit.
    engine::PhysicsTriggerSystem& physics = engine::PhysicsTriggerSystem::Install(world);
    physics.SetGroundPlane(true);
    // Standing hit boxes meet each other only where a slash is among them.
    physics.SetFilterRule(&SlashCollisionLayer::Narrow);
    world.CreateSystem<HitboxDamageSystem>(engine::SystemSlot::FixedStep);
    // Right after the begin playback: what a stage still makes after its end goes before anyone sees it.
    world.CreateSystem<StageLeftoverSweepSystem>(engine::SystemSlot::BeginSimulation);
    world.CreateSystem<PlayerAgentSyncSystemBase>(engine::SystemSlot::Agents);
    world.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Default);
    // The stage start enables the spawner.
    world.CreateSystem<EnemySpawnSystemBase>(engine::SystemSlot::Default).Enabled = false;
    world.CreateSystem<PlayerStateSystem>(engine::SystemSlot::Default);
    world.CreateSystem<PetStateSystem>(engine::SystemSlot::Default);
    // The pet's system comes between the player's and these. The pattern system reserves before
    // the state machine takes reservations over; the animation follows the states.
    world.CreateSystem<EnemyAttackPatternSystem>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyStateSystem>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyAnimationSystem>(engine::SystemSlot::Default);
    world.CreateSystem<CollectDropItemSystem>(engine::SystemSlot::Default);
    world.CreateSystem<DropRewardBoxSystem>(engine::SystemSlot::Default);
    // The eight active skills in ActiveSkillType order (bullet drone, magnetic shield, ice drone,
    // blade, electric trap, fireworks rocket, aggro robot, lightning storm), then the tier-3 weapon
    // skills.
    world.CreateSystem<AS_BulletDrone_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_MagneticShield_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_IceDrone_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_Blade_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_ElectricTrap_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_FireworksRocket_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_AggroRobot_System>(engine::SystemSlot::Default);
    world.CreateSystem<AS_LightningStorm_System>(engine::SystemSlot::Default);
    world.CreateSystem<WS_DragonGun_T3_System>(engine::SystemSlot::Default);
    world.CreateSystem<WS_RailGun_T3_System>(engine::SystemSlot::Default);
    world.CreateSystem<WS_Spear_T3_System>(engine::SystemSlot::Default);
    world.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default, engine::GroupPosition::Tail);
    world.CreateSystem<HitboxMoveSystem>(engine::SystemSlot::Transform);
    // Behind LocalToWorld, which the world pins at the tail first: the cache gets this frame's matrices.
    world.CreateSystemAt<TransformCacheRefreshSystem>(engine::SystemSlot::Transform, engine::GroupPosition::Tail);
}
