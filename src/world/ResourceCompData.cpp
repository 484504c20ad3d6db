/*
 * Maps request kinds to the ticket entities stored in the component and tells whether the
 * component can be used yet. Reading and setting up a request ticket both go through the switch in
 * ReqTicketField, so the two cannot disagree about which field belongs to a kind.
 */
#include "world/ResourceCompData.h"

// The const_cast only lets the lookup be shared; nothing may be written through the pointer here.
// Null can mean an unknown kind or a ticket not created yet.
engine::Entity ResourceCompData::GetReqTicket(MonoRequestType type) const {
    const engine::Entity* field = const_cast<ResourceCompData*>(this)->ReqTicketField(type);
    return field ? *field : engine::Entity::Null;
}

// A new enum value without a case silently gets the base ticket, whereas GetReqTicket answers Null
// for an unknown kind.
engine::Entity ResourceCompData::GetCollRecdTicket(CollRecdRequestType type) const {
    switch (type) {
        case CollRecdRequestType::Reset:
            return EntCollRecd_Reset;
        case CollRecdRequestType::Copy:
            return EntCollRecd_Copy;
        default:
            return EntCollRecd_Base;
    }
}

// Samples one field from each stage instead of checking them all. Right after baking the player
// template is set but the other two are Null, so the result is false. Other templates may still be
// Null when it is true, so test them before use.
bool ResourceCompData::IsReady() const {
    return !EntResDotsPlayer.IsNull() && !EntReq_PlayShotAnim.IsNull() && !EntTransformCache.IsNull();
}

// The pointer leads into this very object: writing through it on a by-value copy leaves the
// singleton unchanged. A new kind needs a case here, or both set-up and lookup will miss it.
engine::Entity* ResourceCompData::ReqTicketField(MonoRequestType type) {
    switch (type) {
        case MonoRequestType::PlayShotAnim:
            return &EntReq_PlayShotAnim;
        case MonoRequestType::PlayStopSound:
            return &EntReq_PlayStopSound;
        case MonoRequestType::SetFollowUnit:
            return &EntReq_SetFollowUnit;
        case MonoRequestType::SetFollowUnitScale:
            return &EntReq_SetFollowUnitScale;
        case MonoRequestType::FollowUnitAction:
            return &EntReq_FollowUnitAction;
        case MonoRequestType::Elite_or_Boss_Spawning:
            return &EntReq_Elite_or_Boss_Spawning;
        case MonoRequestType::RewardDropBox_Spawning:
            return &EntReq_RewardDropBox_Spawning;
        case MonoRequestType::DropItemSpawning:
            return &EntReq_DropItemSpawning;
        case MonoRequestType::OnGainDropItem:
            return &EntReq_OnGainDropItem;
        case MonoRequestType::OnFireShotGun:
            return &EntReq_OnFireShotGun;
        case MonoRequestType::OnFireGun:
            return &EntReq_OnFireGun;
        case MonoRequestType::OnReloadPlayer:
            return &EntReq_OnReloadPlayer;
        case MonoRequestType::OnChangeKillCnt:
            return &EntReq_OnChangeKillCnt;
        case MonoRequestType::OnDamagePlayer:
            return &EntReq_OnDamagePlayer;
        case MonoRequestType::OnDamageEnemy:
            return &EntReq_OnDamageEnemy;
        case MonoRequestType::OnDeathEnemyWithLuckyRifle:
            return &EntReq_OnDeathEnemyWithLuckyRifle;
        case MonoRequestType::OnStatusEffect:
            return &EntReq_OnStatusEffect;
        case MonoRequestType::CamZoom:
            return &EntReq_CamZoom;
        case MonoRequestType::ParticleSpawn:
            return &EntReq_ParticleSpawn;
        case MonoRequestType::ParticleRotate:
            return &EntReq_ParticleRotate;
        case MonoRequestType::ParticleScale:
            return &EntReq_ParticleScale;
        case MonoRequestType::ParticleDestroy:
            return &EntReq_ParticleDestroy;
        case MonoRequestType::ParticleDestroy_All:
            return &EntReq_ParticleDestroy_All;
        default:
            return nullptr;
    }
}
