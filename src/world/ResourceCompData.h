#pragma once
// The baked resource singleton: the template entities that hit boxes, drops, collectors and the
// player are made from, and one ticket entity per request kind. Templates are set at bake time;
// the tickets and the transform cache are created by the dispatcher's first update. Systems keep a
// by-value copy (named ResMng) and read the singleton again while their copy is not ready.
#include "engine/ecs/Entity.h"
#include "world/CollRecdRequestType.h"
#include "world/MonoRequestType.h"

struct ResourceCompData {
    bool IsDrawHitbox = false;
    engine::Entity EntResDotsPhysics;
    engine::Entity EntResDotsPlayer;
    engine::Entity EntResHitbox_Capsule;
    engine::Entity EntResHitbox_ShotGun;
    engine::Entity EntResHitbox_FlameThrower;
    engine::Entity EntResHitbox_SwordSlash;
    engine::Entity EntResHitbox_SpearNear;
    engine::Entity EntResHitbox_Capsule_Test_Ally;
    engine::Entity EntResHitbox_Capsule_Test_Enemy;
    engine::Entity EntResHitbox_ShotGun_Test;
    engine::Entity EntResHitbox_FlameThrower_Test;
    engine::Entity EntResHitbox_SwordSlash_Test;
    engine::Entity EntResHitbox_SpearNear_Test;
    engine::Entity EntResHitbox_Item_Collector;
    engine::Entity EntResHitbox_Item_Collector_Pet;
    engine::Entity EntResHitbox_Item_Exp;
    engine::Entity EntResHitbox_Aggro;
    engine::Entity EntResHitbox_Dropbox;
    engine::Entity EntResHitbox_DropItem;
    engine::Entity EntReq_PlayShotAnim;
    engine::Entity EntReq_PlayStopSound;
    engine::Entity EntReq_SetFollowUnit;
    engine::Entity EntReq_SetFollowUnitScale;
    engine::Entity EntReq_FollowUnitAction;
    engine::Entity EntReq_Elite_or_Boss_Spawning;
    engine::Entity EntReq_RewardDropBox_Spawning;
    engine::Entity EntReq_DropItemSpawning;
    engine::Entity EntReq_OnGainDropItem;
    engine::Entity EntReq_OnFireShotGun;
    engine::Entity EntReq_OnFireGun;
    engine::Entity EntReq_OnReloadPlayer;
    engine::Entity EntReq_OnChangeKillCnt;
    engine::Entity EntReq_OnDamagePlayer;
    engine::Entity EntReq_OnDamageEnemy;
    engine::Entity EntReq_OnDeathEnemyWithLuckyRifle;
    engine::Entity EntReq_OnStatusEffect;
    engine::Entity EntReq_CamZoom;
    engine::Entity EntReq_ParticleSpawn;
    engine::Entity EntReq_ParticleRotate;
    engine::Entity EntReq_ParticleScale;
    engine::Entity EntReq_ParticleDestroy;
    engine::Entity EntReq_ParticleDestroy_All;
    engine::Entity EntCollRecd_Base;
    engine::Entity EntCollRecd_Copy;  // never created
    engine::Entity EntCollRecd_Reset;
    engine::Entity EntTransformCache;

    // The ticket of a request kind; Null for None and for values outside the kinds.
    engine::Entity GetReqTicket(MonoRequestType type) const;
    // Reset and Copy name their tickets; Base and any other value give the base ticket.
    engine::Entity GetCollRecdTicket(CollRecdRequestType type) const;
    // Baked and the tickets created.
    bool IsReady() const;

    // The field that holds a kind's ticket, for the dispatcher's set-up; nullptr for None and others.
    engine::Entity* ReqTicketField(MonoRequestType type);
};
