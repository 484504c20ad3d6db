// What each request kind does on the scene side.
#include "engine/core/GameObject.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "flow/GameCameraManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "player/PlayerUnit.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIGainItems.h"
#include "ui/hud/UIPanel_InGame.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "world/DotsSystemManager.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/RequestRecords.h"
#include "world/skills/PetRevivalCompData.h"

namespace {

// Performs every record of one ticket, first to last (the length is read again after each
// record), then empties the buffer. A record is copied before it is performed, so what the scene
// side does cannot disturb it.
template <class Rec, class F>
void Drain(engine::EntityManager& em, engine::Entity ticket, F&& perform) {
    if (em.GetBuffer<Rec>(ticket).IsEmpty()) return;
    for (int i = 0; i < em.GetBuffer<Rec>(ticket).Length(); ++i) {
        const Rec record = em.GetBuffer<Rec>(ticket)[i];
        perform(record);
    }
    em.GetBuffer<Rec>(ticket).Clear();
}

UIPanel_InGame* InGamePanel() {
    GameUIManager* ui = GameUIManager::Instance();
    return ui != nullptr ? ui->PnInGame : nullptr;
}

DotsSystemManager* Bridge() {
    return DotsSystemManager::Instance();
}

void GainGoods(const ReqOnGainDropItemBuffer& r) {
    DotsSystemManager* bridge = Bridge();
    if (bridge == nullptr || !DotsSystemManager::IsSystemEnabled(bridge->PlayerDataSystem)) return;
    PlayerDataManageSystemBase* data = bridge->PlayerDataSystem;
    UIPanel_InGame* panel = InGamePanel();
    auto count = [&](UIGainItems& counter) { counter.TweenCount(r.TotalCnt - r.GainCnt, r.TotalCnt); };
    switch (r.GoodsType) {
        case GoodsType::Gold:
            if (panel != nullptr) count(panel->GainGold);
            data->SaveBattleState(false);
            GameSoundManager::Instance()->PlaySound(SoundType::GainDropGold);
            break;
        case GoodsType::Gem:
            if (panel != nullptr) count(panel->GainGem);
            data->SaveBattleState(true);
            GameSoundManager::Instance()->PlaySound(SoundType::GainDropGem);
            break;
        case GoodsType::Chip:
            if (panel != nullptr) count(panel->GainChip);
            data->SaveBattleState(true);
            GameSoundManager::Instance()->PlaySound(SoundType::GainDropChip);
            break;
        case GoodsType::PosionS:
        case GoodsType::PosionL: {
            GameDataManager* tables = GameDataManager::Instance();
            const float ratio = tables == nullptr ? 0.0f
                                : r.GoodsType == GoodsType::PosionS ? tables->ConfigRow.HP_POSION_S_RECOVERY
                                                                    : tables->ConfigRow.HP_POSION_L_RECOVERY;
            data->RecoverPlayerHp(ratio);
            GameSoundManager::Instance()->PlaySound(SoundType::GainDropPosion);
            break;
        }
        default:
            break;
    }
}

void EliteOrBossSpawned(const ReqEliteOrBossSpawningBuffer& r) {
    GameUIManager* ui = GameUIManager::Instance();
    if (ui == nullptr) return;
    if (r.Grade == EnemyGrade::Boss) {
        // The banner and bar are decoration: a failure there must not stop the dispatch.
        try {
            if (UIPanel_InGame* panel = ui->PnInGame) {
                if (panel->ImgBossHp != nullptr) panel->ImgBossHp->SetFillAmount(1.0f);
                if (panel->GoBossHpBar != nullptr) panel->GoBossHpBar->SetActive(true);
                panel->ShowBossAlert(r.EnemyIdx);
            }
        } catch (...) {
        }
    } else if (r.Grade == EnemyGrade::Elite) {
        ui->AddEliteHp(r.EntEnemy.Index, r.EntEnemy.Version);
    }
}

void EnemyDamaged(engine::EntityManager& em, const ReqOnDamageEnemyBuffer& r) {
    GameUIManager* ui = GameUIManager::Instance();
    if (ui == nullptr) return;
    if (r.IsShowDamage) ui->ShowDamageFloating(r.PosDamage, r.Damage, r.IsCritical);
    if (r.Tier == EnemyGrade::Elite) {
        if (r.WithDeath) {
            ui->HideEliteHp(r.EnemyEntityIdx);
        } else {
            ui->SetEliteHp(r.EnemyEntityIdx, r.HpRatio);
        }
    } else if (r.Tier == EnemyGrade::Boss) {
        UIPanel_InGame* panel = ui->PnInGame;
        if (r.WithDeath) {
            PlayerCompData player;
            if (em.TryGetSingleton(player) && !player.IsDead()) {
                if (GameStageManager* stage = GameStageManager::Instance()) stage->OnBossKilled();
            }
            if (panel != nullptr && panel->GoBossHpBar != nullptr) panel->GoBossHpBar->SetActive(false);
        } else if (panel != nullptr && panel->ImgBossHp != nullptr) {
            panel->ImgBossHp->SetFillAmount(r.HpRatio);
        }
    }
}

void PlayerDamaged(engine::EntityManager& em, const ReqOnDamagePlayerBuffer& r) {
    PlayerUnit* unit = ReqMonoTicketSystemBase::GetCurrPlayer();
    if (unit == nullptr) return;
    PlayerCompData player;
    em.TryGetSingleton(player);
    unit->OnDamagePlayer(player, r.WithDeath, r.Damage, r.HpRatio, r.WithHitEff, r.IsRunBlink, r.IsPassiveHeal,
                         r.IsPetRevival, r.PetReviveInvicTime);
    if (!r.IsPetRevival) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Pet_Revival);
    if (auto* revival = em.TryGetSingletonRW<PetRevivalCompData>()) revival->IsUsed = true;
    if (DotsSystemManager* bridge = Bridge()) bridge->SetFollowUnit(FollowUnitType::RevivalFx, player.EntPlayer);
}

void ParticleSpawned(engine::EntityManager& em, TransformCacheMap* cache, const ReqParticleSpawnBuffer& r) {
    ResourceManager* res = ResourceManager::Instance();
    if (r.UsePrefabRot) {
        res->SpawnTicketParticleDefault(r.ParticleType, r.EntOwner, r.PosOnOwner, r.Pos, r.Scale, r.MngKey,
                                        r.SoundType);
    } else {
        res->SpawnTicketParticle(r.ParticleType, r.EntOwner, r.PosOnOwner, r.Pos, r.Scale, r.Rot, r.MngKey,
                                 r.SoundType);
    }
    if (r.EntOwner.IsNull() || cache == nullptr) return;
    if (const auto* world = em.GetComponentPtr<engine::LocalToWorld>(r.EntOwner)) {
        (*cache)[r.EntOwner] = world->Value;
    }
}

}  // namespace

void ReqMonoTicketSystemBase::DrainAll(engine::EntityManager& em, engine::EntityCommandBuffer& ecb) {
    using K = MonoRequestType;
    const ResourceCompData& t = ResMng;
    auto withPlayer = [](auto&& act) {
        if (PlayerUnit* unit = GetCurrPlayer()) act(*unit);
    };

    Drain<ReqPlayShotAnimBuffer>(em, t.GetReqTicket(K::PlayShotAnim), [&](const ReqPlayShotAnimBuffer&) {
        withPlayer([](PlayerUnit& p) { p.PlayShotAnim(); });
    });
    Drain<ReqPlayStopSoundBuffer>(em, t.GetReqTicket(K::PlayStopSound), [](const ReqPlayStopSoundBuffer& r) {
        if (r.PlayOrStop) {
            GameSoundManager::Instance()->PlaySound(r.Type, 0.0f);
        } else {
            GameSoundManager::Instance()->StopSound(r.Type);
        }
    });
    Drain<ReqSetFollowUnitBuffer>(em, t.GetReqTicket(K::SetFollowUnit), [](const ReqSetFollowUnitBuffer& r) {
        if (DotsSystemManager* bridge = Bridge()) bridge->SetFollowUnit(r.UnitType, r.EntOwner);
    });
    Drain<ReqSetFollowUnitScaleBuffer>(em, t.GetReqTicket(K::SetFollowUnitScale), [](const ReqSetFollowUnitScaleBuffer& r) {
        DotsSystemManager* bridge = Bridge();
        if (bridge == nullptr) return;
        if (r.UnitType != FollowUnitType::None) bridge->SetFollowUnitScale(r.UnitType, r.UniformScale, r.IsLocalScale);
        if (r.ParticleType != FollowParticleType::None) {
            bridge->SetFollowParticleScale(r.ParticleType, r.UniformScale, r.IsLocalScale);
        }
    });
    Drain<ReqFollowUnitActionBuffer>(em, t.GetReqTicket(K::FollowUnitAction), [](const ReqFollowUnitActionBuffer& r) {
        if (DotsSystemManager* bridge = Bridge()) bridge->DoFollowUnitAction(r.ActionType);
    });
    Drain<ReqEliteOrBossSpawningBuffer>(em, t.GetReqTicket(K::Elite_or_Boss_Spawning), EliteOrBossSpawned);
    Drain<ReqRewardDropBoxSpawningBuffer>(em, t.GetReqTicket(K::RewardDropBox_Spawning),
                                          [&](const ReqRewardDropBoxSpawningBuffer& r) {
                                              SpawnRewardBox(ecb, r.RewardIdx, r.ExpSize, r.Pos);
                                          });
    Drain<ReqDropItemSpawningBuffer>(em, t.GetReqTicket(K::DropItemSpawning), [&](const ReqDropItemSpawningBuffer& r) {
        SpawnDropItem(ecb, r.GoodsType, r.Count, r.Pos, r.IsThrow);
    });
    Drain<ReqOnGainDropItemBuffer>(em, t.GetReqTicket(K::OnGainDropItem), GainGoods);
    Drain<ReqOnFireShotGunBuffer>(em, t.GetReqTicket(K::OnFireShotGun), [&](const ReqOnFireShotGunBuffer& r) {
        withPlayer([&](PlayerUnit& p) { p.OnFireShotGun(r.MuzzleScale); });
    });
    Drain<ReqOnFireGunBuffer>(em, t.GetReqTicket(K::OnFireGun), [&](const ReqOnFireGunBuffer& r) {
        withPlayer([&](PlayerUnit& p) { p.OnFireGun(r.RemainAmmo); });
    });
    Drain<ReqOnReloadPlayerBuffer>(em, t.GetReqTicket(K::OnReloadPlayer), [&](const ReqOnReloadPlayerBuffer& r) {
        withPlayer([&](PlayerUnit& p) {
            p.OnReloadPlayer(r.IsStartReload, r.BulletCapacity, r.ReloadTime, r.WeaponType, r.FlameScale);
        });
    });
    Drain<ReqOnChangeKillCntBuffer>(em, t.GetReqTicket(K::OnChangeKillCnt), [](const ReqOnChangeKillCntBuffer& r) {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->SetKillCount(r.KillCnt);
    });
    Drain<ReqOnDamagePlayerBuffer>(em, t.GetReqTicket(K::OnDamagePlayer),
                                   [&](const ReqOnDamagePlayerBuffer& r) { PlayerDamaged(em, r); });
    Drain<ReqOnDamageEnemyBuffer>(em, t.GetReqTicket(K::OnDamageEnemy),
                                  [&](const ReqOnDamageEnemyBuffer& r) { EnemyDamaged(em, r); });
    Drain<ReqOnDeathEnemyWithLuckyRifleBuffer>(em, t.GetReqTicket(K::OnDeathEnemyWithLuckyRifle),
                                               [&](const ReqOnDeathEnemyWithLuckyRifleBuffer& r) {
                                                   OnDeathEnemyWithLuckyRifle(ecb, r.Pos, r.ExpSize);
                                               });
    Drain<ReqOnStatusEffectBuffer>(em, t.GetReqTicket(K::OnStatusEffect), [&](const ReqOnStatusEffectBuffer& r) {
        withPlayer([&](PlayerUnit& p) { p.SetStatusEffect(r.SeType, r.SeValue); });
    });
    Drain<ReqCamZoomBuffer>(em, t.GetReqTicket(K::CamZoom), [](const ReqCamZoomBuffer& r) {
        GameUIManager* ui = GameUIManager::Instance();
        if (ui != nullptr && ui->CamMng != nullptr) ui->CamMng->ZoomTo(r.EnemyCnt);
    });
    TransformCacheMap* cache = TransformCacheCompData::Map(em);
    Drain<ReqParticleSpawnBuffer>(em, t.GetReqTicket(K::ParticleSpawn),
                                  [&](const ReqParticleSpawnBuffer& r) { ParticleSpawned(em, cache, r); });
    Drain<ReqParticleRotateBuffer>(em, t.GetReqTicket(K::ParticleRotate), [](const ReqParticleRotateBuffer& r) {
        ResourceManager::Instance()->SetParticleRotation(r.MngKey, r.ParticleType, r.Rot);
    });
    Drain<ReqParticleScaleBuffer>(em, t.GetReqTicket(K::ParticleScale), [](const ReqParticleScaleBuffer& r) {
        ResourceManager::Instance()->SetParticleScale(r.MngKey, r.ParticleType, r.UniformScale);
    });
    Drain<ReqParticleDestroyBuffer>(em, t.GetReqTicket(K::ParticleDestroy), [](const ReqParticleDestroyBuffer& r) {
        ResourceManager::Instance()->ReleaseTicketParticle(r.MngKey, r.ParticleType);
    });
    Drain<ReqParticleDestroyAllBuffer>(em, t.GetReqTicket(K::ParticleDestroy_All), [](const ReqParticleDestroyAllBuffer& r) {
        ResourceManager::Instance()->ReleaseTicketParticles(r.MngKey, r.Category);
    });
}
