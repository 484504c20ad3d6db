// What each request kind does on the scene side.
#include <algorithm>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/RequestRecords.h"
#include "world/SceneRequestSink.h"
#include "world/skills/PetRevivalCompData.h"

namespace {

// Performs every record of one ticket, first to last (the length is read again after each
// record), then empties the buffer. A record is copied before it is performed, so what the scene
// side does cannot disturb it.
template <class Rec, class F>
void Drain(engine::EntityManager& em, engine::Entity ticket, F&& perform) {
    // Most of the cost of an idle ticket ends here.
    if (em.GetBuffer<Rec>(ticket).IsEmpty()) return;
    for (int i = 0;; ++i) {
        // The buffer is fetched anew for each record, since performing one may change entities or
        // append to this ticket. With three records, of which the second appends a fourth, the
        // fourth is performed in the same pass.
        const engine::DynamicBuffer<Rec> records = em.GetBuffer<Rec>(ticket);
        if (i >= records.Length()) break;
        const Rec record = records[i];
        perform(record);
    }
    em.GetBuffer<Rec>(ticket).Clear();
}

SceneRequestSink& Scene() { return PortSlot<SceneRequestSink>::Get(); }

// Shows, saves and sounds a picked-up item. Without an enabled player-data system the record has
// no effect at all, not even the sound.
void GainGoods(const ReqOnGainDropItemBuffer& r) {
    SceneRequestSink& scene = Scene();
    PlayerDataManageSystemBase* data = scene.BridgedPlayerDataSystem();
    if (data == nullptr || !data->Enabled) return;
    // Runs the counter from the total before the gain to the total after it: a TotalCnt of 50 with
    // a GainCnt of 5 counts from 45 to 50.
    auto count = [&] { scene.TweenGainCount(r.GoodsType, r.TotalCnt - r.GainCnt, r.TotalCnt); };
    switch (r.GoodsType) {
        case GoodsType::Gold:
            count();
            data->SaveBattleState(false);
            scene.PlaySound(SoundType::GainDropGold, 0.0f);
            break;
        case GoodsType::Gem:
            count();
            data->SaveBattleState(true);
            scene.PlaySound(SoundType::GainDropGem, 0.0f);
            break;
        case GoodsType::Chip:
            count();
            data->SaveBattleState(true);
            scene.PlaySound(SoundType::GainDropChip, 0.0f);
            break;
        case GoodsType::PosionS:
        case GoodsType::PosionL: {
            GameDataManager* tables = GameDataManager::Instance();
            // Potions have no counter and no save. The ratio comes from the config row and is
            // multiplied by the count, so 0.2 with three potions asks for 0.6. A negative count is
            // taken as 0 and cannot turn the heal into a loss. Without tables the ratio is 0, but
            // the sound still plays.
            const float ratio = tables == nullptr ? 0.0f
                                : r.GoodsType == GoodsType::PosionS ? tables->ConfigRow.HP_POSION_S_RECOVERY
                                                                    : tables->ConfigRow.HP_POSION_L_RECOVERY;
            // An item out of a box holds all its potions: each heals (the total is capped at max HP).
            data->RecoverPlayerHp(ratio * static_cast<float>(std::max(r.GainCnt, 0)));
            scene.PlaySound(SoundType::GainDropPosion, 0.0f);
            break;
        }
        default:
            break;
    }
}

// The boss display is opened by enemy index, whereas an elite's bar is tied to its entity, so
// several elites can be told apart. Other grades show nothing.
void EliteOrBossSpawned(const ReqEliteOrBossSpawningBuffer& r) {
    SceneRequestSink& scene = Scene();
    if (!scene.HasUiManager()) return;
    if (r.Grade == EnemyGrade::Boss) {
        scene.ShowBossHud(r.EnemyIdx);
    } else if (r.Grade == EnemyGrade::Elite) {
        scene.AddEliteHp(r.EntEnemy);
    }
}

// The damage number depends only on IsShowDamage; the HP bars are changed for elites and bosses
// alone. A deadly hit hides the bar in place of setting its ratio.
void EnemyDamaged(engine::EntityManager& em, const ReqOnDamageEnemyBuffer& r) {
    SceneRequestSink& scene = Scene();
    if (!scene.HasUiManager()) return;
    if (r.IsShowDamage) scene.ShowDamageFloating(r.PosDamage, r.Damage, r.IsCritical);
    if (r.Tier == EnemyGrade::Elite) {
        if (r.WithDeath) {
            scene.HideEliteHp(r.EnemyEntityIdx);
        } else {
            scene.SetEliteHp(r.EnemyEntityIdx, r.HpRatio);
        }
    } else if (r.Tier == EnemyGrade::Boss) {
        if (r.WithDeath) {
            PlayerCompData player;
            // The kill is reported only while a living player exists, so a boss that falls after
            // the player has died does not count as a kill. Its bar is hidden in either case.
            if (em.TryGetSingleton(player) && !player.IsDead()) scene.OnBossKilled();
            scene.HideBossHp();
        } else {
            scene.SetBossHp(r.HpRatio);
        }
    }
}

// Passes the hit on to the scene with a copy of the player component, then adds the steps of a pet
// revival if this record is one.
void PlayerDamaged(engine::EntityManager& em, const ReqOnDamagePlayerBuffer& r) {
    SceneRequestSink& scene = Scene();
    if (!scene.HasPlayerUnit()) return;
    PlayerCompData player;
    em.TryGetSingleton(player);
    scene.OnDamagePlayer(player, r.WithDeath, r.Damage, r.HpRatio, r.WithHitEff, r.IsRunBlink, r.IsPassiveHeal,
                         r.IsPetRevival, r.PetReviveInvicTime);
    if (!r.IsPetRevival) return;
    scene.PlaySound(SoundType::Pet_Revival, 0.0f);
    // Marks the revival as spent in the live component, so it must be a read-write access. If the
    // component is absent, the sound and the effect still follow.
    if (auto* revival = em.TryGetSingletonRW<PetRevivalCompData>()) revival->IsUsed = true;
    scene.SetFollowUnit(FollowUnitType::RevivalFx, player.EntPlayer);
}

void ParticleSpawned(engine::EntityManager& em, TransformCacheMap* cache, const ReqParticleSpawnBuffer& r) {
    SceneRequestSink& scene = Scene();
    // With the prefab's own rotation the record's Rot is not passed on.
    if (r.UsePrefabRot) {
        scene.SpawnTicketParticleDefault(r.ParticleType, r.EntOwner, r.PosOnOwner, r.Pos, r.Scale, r.MngKey,
                                         r.SoundType);
    } else {
        scene.SpawnTicketParticle(r.ParticleType, r.EntOwner, r.PosOnOwner, r.Pos, r.Scale, r.Rot, r.MngKey,
                                  r.SoundType);
    }
    // An owned particle gets its owner's current transform into the cache at once, replacing an
    // older entry, so a reader of the map finds a value in this same update. Particles without an
    // owner, and owners without a LocalToWorld, leave the map as it is.
    if (r.EntOwner.IsNull() || cache == nullptr) return;
    if (const auto* world = em.GetComponentPtr<engine::LocalToWorld>(r.EntOwner)) {
        (*cache)[r.EntOwner] = world->Value;
    }
}

}  // namespace

// Drains the tickets one kind at a time, so requests of different kinds are not performed in the
// order in which they were made. Whatever must precede something else in the same update has to be
// drained earlier here. Drops are only recorded in the command buffer, which OnUpdate plays back
// afterwards.
void ReqMonoTicketSystemBase::DrainAll(engine::EntityManager& em, engine::EntityCommandBuffer& ecb) {
    using K = MonoRequestType;
    // Uses the system's own copy of the tickets, which OnUpdate has filled before this call.
    const ResourceCompData& t = ResMng;
    SceneRequestSink& scene = Scene();
    // Asked again for each record: a record may end the stage and take the player object away.
    auto withPlayer = [&scene](auto&& act) {
        if (scene.HasPlayerUnit()) act(scene);
    };

    // The record's contents are not used; each one plays the animation once.
    Drain<ReqPlayShotAnimBuffer>(em, t.GetReqTicket(K::PlayShotAnim), [&](const ReqPlayShotAnimBuffer&) {
        withPlayer([](SceneRequestSink& p) { p.PlayShotAnim(); });
    });
    Drain<ReqPlayStopSoundBuffer>(em, t.GetReqTicket(K::PlayStopSound), [&](const ReqPlayStopSoundBuffer& r) {
        if (r.PlayOrStop) {
            scene.PlaySound(r.Type, 0.0f);
        } else {
            scene.StopSound(r.Type);
        }
    });
    Drain<ReqSetFollowUnitBuffer>(em, t.GetReqTicket(K::SetFollowUnit), [&](const ReqSetFollowUnitBuffer& r) {
        scene.SetFollowUnit(r.UnitType, r.EntOwner);
    });
    Drain<ReqSetFollowUnitScaleBuffer>(em, t.GetReqTicket(K::SetFollowUnitScale), [&](const ReqSetFollowUnitScaleBuffer& r) {
        // One record can scale a follow unit, a follow particle or both; None leaves that side
        // out.
        if (r.UnitType != FollowUnitType::None) scene.SetFollowUnitScale(r.UnitType, r.UniformScale, r.IsLocalScale);
        if (r.ParticleType != FollowParticleType::None) {
            scene.SetFollowParticleScale(r.ParticleType, r.UniformScale, r.IsLocalScale);
        }
    });
    Drain<ReqFollowUnitActionBuffer>(em, t.GetReqTicket(K::FollowUnitAction), [&](const ReqFollowUnitActionBuffer& r) {
        scene.DoFollowUnitAction(r.ActionType);
    });
    Drain<ReqEliteOrBossSpawningBuffer>(em, t.GetReqTicket(K::Elite_or_Boss_Spawning), EliteOrBossSpawned);
    Drain<ReqRewardDropBoxSpawningBuffer>(em, t.GetReqTicket(K::RewardDropBox_Spawning),
                                          [&](const ReqRewardDropBoxSpawningBuffer& r) {
                                              // Calls the member function with the shared command
                                              // buffer, so the box exists only after playback.
                                              SpawnRewardBox(ecb, r.RewardIdx, r.ExpSize, r.Pos);
                                          });
    Drain<ReqDropItemSpawningBuffer>(em, t.GetReqTicket(K::DropItemSpawning), [&](const ReqDropItemSpawningBuffer& r) {
        SpawnDropItem(ecb, r.GoodsType, r.Count, r.Pos, r.IsThrow);
    });
    Drain<ReqOnGainDropItemBuffer>(em, t.GetReqTicket(K::OnGainDropItem), GainGoods);
    Drain<ReqOnFireShotGunBuffer>(em, t.GetReqTicket(K::OnFireShotGun), [&](const ReqOnFireShotGunBuffer& r) {
        withPlayer([&](SceneRequestSink& p) { p.OnFireShotGun(r.MuzzleScale); });
    });
    Drain<ReqOnFireGunBuffer>(em, t.GetReqTicket(K::OnFireGun), [&](const ReqOnFireGunBuffer& r) {
        withPlayer([&](SceneRequestSink& p) { p.OnFireGun(r.RemainAmmo); });
    });
    // The reload restart that InitWeaponSkillComp queues for the shotgun's tier 2 arrives here
    // too, with the remaining time and the new flame scale.
    Drain<ReqOnReloadPlayerBuffer>(em, t.GetReqTicket(K::OnReloadPlayer), [&](const ReqOnReloadPlayerBuffer& r) {
        withPlayer([&](SceneRequestSink& p) {
            p.OnReloadPlayer(r.IsStartReload, r.BulletCapacity, r.ReloadTime, r.WeaponType, r.FlameScale);
        });
    });
    Drain<ReqOnChangeKillCntBuffer>(em, t.GetReqTicket(K::OnChangeKillCnt), [&](const ReqOnChangeKillCntBuffer& r) {
        scene.SetKillCount(r.KillCnt);
    });
    // These records need the entity manager as well, for the player component and the revival
    // mark.
    Drain<ReqOnDamagePlayerBuffer>(em, t.GetReqTicket(K::OnDamagePlayer),
                                   [&](const ReqOnDamagePlayerBuffer& r) { PlayerDamaged(em, r); });
    Drain<ReqOnDamageEnemyBuffer>(em, t.GetReqTicket(K::OnDamageEnemy),
                                  [&](const ReqOnDamageEnemyBuffer& r) { EnemyDamaged(em, r); });
    // The choice between chip, gold and experience is made here, when the record is drained, not
    // when the enemy dies.
    Drain<ReqOnDeathEnemyWithLuckyRifleBuffer>(em, t.GetReqTicket(K::OnDeathEnemyWithLuckyRifle),
                                               [&](const ReqOnDeathEnemyWithLuckyRifleBuffer& r) {
                                                   OnDeathEnemyWithLuckyRifle(ecb, r.Pos, r.ExpSize);
                                               });
    Drain<ReqOnStatusEffectBuffer>(em, t.GetReqTicket(K::OnStatusEffect), [&](const ReqOnStatusEffectBuffer& r) {
        withPlayer([&](SceneRequestSink& p) { p.SetPlayerStatusEffect(r.SeType, r.SeValue); });
    });
    Drain<ReqCamZoomBuffer>(em, t.GetReqTicket(K::CamZoom), [&](const ReqCamZoomBuffer& r) {
        scene.ZoomCamera(r.EnemyCnt);
    });
    // Fetched once for all spawn records; it may be null, and ParticleSpawned then skips the cache
    // entry.
    TransformCacheMap* cache = TransformCacheCompData::Map(em);
    // Spawns come before rotation, scale and release, so a particle requested in this update
    // already exists when its other requests are performed.
    Drain<ReqParticleSpawnBuffer>(em, t.GetReqTicket(K::ParticleSpawn),
                                  [&](const ReqParticleSpawnBuffer& r) { ParticleSpawned(em, cache, r); });
    Drain<ReqParticleRotateBuffer>(em, t.GetReqTicket(K::ParticleRotate), [&](const ReqParticleRotateBuffer& r) {
        scene.SetParticleRotation(r.MngKey, r.ParticleType, r.Rot);
    });
    Drain<ReqParticleScaleBuffer>(em, t.GetReqTicket(K::ParticleScale), [&](const ReqParticleScaleBuffer& r) {
        scene.SetParticleScale(r.MngKey, r.ParticleType, r.UniformScale);
    });
    // Released after the changes above, so a particle spawned and released within one update does
    // not stay behind.
    Drain<ReqParticleDestroyBuffer>(em, t.GetReqTicket(K::ParticleDestroy), [&](const ReqParticleDestroyBuffer& r) {
        scene.ReleaseTicketParticle(r.MngKey, r.ParticleType);
    });
    // Comes last, so it also covers particles spawned earlier in this drain. It selects by key and
    // category, where the single release uses key and particle type.
    Drain<ReqParticleDestroyAllBuffer>(em, t.GetReqTicket(K::ParticleDestroy_All), [&](const ReqParticleDestroyAllBuffer& r) {
        scene.ReleaseTicketParticles(r.MngKey, r.Category);
    });
}
