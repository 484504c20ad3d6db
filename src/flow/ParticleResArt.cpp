/*
 * Builds the scene's particle effects from one table of looks. LookOf gives a kind its shape,
 * colour, size, timing and pool size, and MakeParticle turns that into an inactive object with a
 * particle system. Fill does this for each kind and leaves the manager one template plus PoolSize
 * ready copies. ResourceManager later hands out the copies and, for kinds that may grow, clones
 * the template when they run out.
 */
#include "flow/ParticleResArt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/ResEntityTypeNames.h"
#include "flow/ResourceManager.h"

namespace {

using engine::Color;
using S = engine::ParticleShape;
using T = ResEntityType;
using Look = ParticleResArt::Look;

// Shared tints tie related effects together: changing kIce recolours the ice bullets of enemies
// and bosses, the frozen status, the frozen hit and the gatling's ice bullet at once.
constexpr Color kFire{1.0f, 0.45f, 0.1f, 0.9f};
constexpr Color kIce{0.55f, 0.85f, 1.0f, 0.9f};
constexpr Color kRock{0.6f, 0.45f, 0.3f, 0.9f};
constexpr Color kElectric{0.95f, 0.95f, 0.3f, 0.9f};
constexpr Color kPlasma{0.7f, 0.4f, 1.0f, 0.9f};
constexpr Color kBlast{1.0f, 0.75f, 0.2f, 0.85f};
constexpr Color kHit{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kDanger{1.0f, 0.15f, 0.15f, 0.6f};
// The skills ask for their areas' effects with the area's diameter as scale: at size 1 an effect
// covers the area it shows.
constexpr float SkillArea = 1.0f;

// Projectiles ride on their hit box until it is destroyed, which releases them: they last as long.
Look Shot(Color c, float size) { return {S::Disc, c, size, 0.25f, true, 24}; }
// One-shot ring: it does not loop, so it ends by itself after 0.6 seconds. The braces fill Look by
// position, here and in the other helpers, so the order of its fields matters.
Look Blast(Color c, float size, int pool = 12) { return {S::Ring, c, size, 0.6f, false, pool}; }
// Looping effect that stays until its ticket is released; 0.8 seconds is the period after which
// the burst is renewed, not how long the effect is shown.
Look Bound(S shape, Color c, float size, int pool) { return {shape, c, size, 0.8f, true, pool}; }

}  // namespace

// Pool sizes weigh more for some kinds than for others: where ResourceManager::CanGrowPool is
// false, the number is a hard limit, and a further request takes the oldest particle in use.
ParticleResArt::Look ParticleResArt::LookOf(ResEntityType type) {
    switch (type) {
        case T::RushPath: return Bound(S::Square, kDanger, 2.0f, 8);
        case T::EnemyBombExplosion: return Blast(kFire, 6.0f);
        case T::EnemyBombAlert: return Bound(S::Ring, kDanger, 5.0f, 8);
        case T::BulletNormal: return Shot({1.0f, 0.9f, 0.5f, 0.9f}, 0.6f);
        case T::Explosion_Pistol: return Blast(kBlast, 3.0f, 16);
        case T::Explosion_RailGun: return Blast(kPlasma, 4.0f);
        // Spelled out because no helper gives short one-shot sparks. The kind cannot grow, so a
        // 33rd hit shown at once takes over the oldest.
        case T::EnemyHit: return {S::Sparks, kHit, 1.6f, 0.3f, false, 32};
        case T::EnemyDeath: return {S::Disc, {0.9f, 0.2f, 0.25f, 0.85f}, 2.4f, 0.5f, false, 24};
        case T::EnemyBullet_Rock: return Shot(kRock, 0.8f);
        case T::EnemyBullet_Ice: return Shot(kIce, 0.8f);
        case T::EnemyBullet_Fire: return Shot(kFire, 0.8f);
        case T::BossBullet_Rock: return Shot(kRock, 1.4f);
        case T::BossBullet_Ice: return Shot(kIce, 1.4f);
        case T::BossBullet_Fire: return Shot(kFire, 1.4f);
        // Loops although its burst lasts only 0.3 seconds, so the slash keeps renewing until it is
        // released.
        case T::BulletSwordSlash: return {S::Diamond, {0.85f, 0.95f, 1.0f, 0.9f}, 2.5f, 0.3f, true, 8};
        // Frozen, burning and electric have fixed pools of 48 each, while SE_Overload below starts
        // with 16 and may grow.
        case T::SE_Frozen: return Bound(S::Ring, kIce, 2.2f, 48);
        case T::SE_Burning: return Bound(S::Sparks, kFire, 2.0f, 48);
        case T::SE_Electric: return Bound(S::Sparks, kElectric, 2.0f, 48);
        case T::SE_Overload: return Bound(S::Ring, kPlasma, 2.4f, 16);
        case T::WS_ShotGun_3_Meteor: return Blast(kFire, 4.0f, 8);
        case T::BulletSpear: return Shot({0.85f, 0.85f, 0.95f, 0.9f}, 1.2f);
        case T::BulletElecCore: return Bound(S::Disc, kElectric, 1.4f, 8);
        case T::BulletPlasma: return Bound(S::Disc, kPlasma, 1.4f, 8);
        case T::BulletLaserBow: return Shot({1.0f, 0.3f, 0.6f, 0.9f}, 0.9f);
        case T::BulletRailGun: return Shot({0.4f, 0.6f, 1.0f, 0.9f}, 1.0f);
        // With SkillArea as size, the scale of the request alone decides the extent: a scale of 5
        // covers an area 5 units across.
        case T::WS_RailGun_3_EnergyWave: return Blast({0.4f, 0.6f, 1.0f, 0.8f}, SkillArea, 8);
        case T::BulletGatling: return Shot({1.0f, 0.8f, 0.3f, 0.9f}, 0.5f);
        case T::WS_Gatling_2_IceBullet: return Shot(kIce, 0.7f);
        case T::EnemyHit_Frozen: return {S::Sparks, kIce, 1.6f, 0.3f, false, 24};
        // Small and medium experience drops have fixed pools, hence the large numbers; the large
        // drop starts with 16 and may grow.
        case T::Drop_Exp_S: return Bound(S::Diamond, {0.3f, 0.95f, 0.4f, 1.0f}, 0.6f, 128);
        case T::Drop_Exp_M: return Bound(S::Diamond, {0.25f, 0.6f, 1.0f, 1.0f}, 0.8f, 64);
        case T::Drop_Exp_L: return Bound(S::Diamond, {0.8f, 0.3f, 1.0f, 1.0f}, 1.0f, 16);
        case T::AS_BulletDrone: return Bound(S::Square, {0.6f, 0.7f, 0.8f, 0.9f}, 1.0f, 4);
        case T::AS_ElectricTrap: return Bound(S::Ring, kElectric, SkillArea, 16);
        case T::AS_Blade: return Bound(S::Diamond, {0.8f, 0.85f, 0.9f, 0.9f}, 1.6f, 12);
        case T::AS_AggroRobot: return Bound(S::Square, {1.0f, 0.55f, 0.1f, 0.9f}, SkillArea, 4);
        case T::AS_AggroRobotExplosion: return Blast(kFire, SkillArea, 4);
        case T::AS_RocketBullet: return Shot({1.0f, 0.35f, 0.2f, 0.9f}, 0.9f);
        case T::AS_RocketRain: return Blast({1.0f, 0.35f, 0.2f, 0.8f}, SkillArea, 24);
        case T::AS_LightningStorm: return {S::Cross, kElectric, SkillArea, 0.4f, false, 16};
        case T::DropBox_Normal: return Bound(S::Square, {0.7f, 0.5f, 0.25f, 1.0f}, 1.4f, 8);
        case T::DropBox_Premium: return Bound(S::Square, {1.0f, 0.8f, 0.2f, 1.0f}, 1.6f, 4);
        case T::Drop_Gold: return Bound(S::Disc, {1.0f, 0.8f, 0.15f, 1.0f}, 0.8f, 32);
        case T::Drop_Gem: return Bound(S::Diamond, {0.35f, 0.9f, 1.0f, 1.0f}, 0.8f, 16);
        case T::Drop_Chip: return Bound(S::Square, {0.6f, 0.45f, 0.95f, 1.0f}, 0.7f, 16);
        case T::Drop_Posion_S: return Bound(S::Cross, {0.95f, 0.3f, 0.35f, 1.0f}, 0.8f, 8);
        case T::Drop_Posion_L: return Bound(S::Cross, {0.8f, 0.1f, 0.2f, 1.0f}, 1.1f, 8);
        case T::BulletDragonGun: return Shot(kFire, 1.2f);
        case T::WS_DragonGun_2_Bomb: return Blast(kFire, 4.0f);
        case T::WS_DragonGun_2_Pelllet: return Shot(kFire, 0.5f);
        case T::Pet_BaseAtk_WindClaw: return {S::Diamond, {0.6f, 0.95f, 0.9f, 0.9f}, 1.6f, 0.3f, true, 8};
        case T::Pet_BaseAtk_FireBurst: return Shot(kFire, 1.0f);
        case T::Pet_BaseAtk_StarBomb: return Shot({1.0f, 1.0f, 0.6f, 0.9f}, 1.0f);
        case T::Pet_BaseAtk_StarBomb_B: return Shot({0.4f, 0.6f, 1.0f, 0.9f}, 0.8f);
        case T::Pet_BaseAtk_StarBomb_P: return Shot({1.0f, 0.5f, 0.85f, 0.9f}, 0.8f);
        case T::Pet_BaseAtk_StarBomb_Y: return Shot({1.0f, 0.95f, 0.3f, 0.9f}, 0.8f);
        case T::Pet_BaseAtk_StarBomb_Disapear: return {S::Sparks, {1.0f, 1.0f, 0.6f, 0.9f}, 1.6f, 0.3f, false, 8};
        case T::Pet_BaseAtk_FireBurst_Bomb: return Blast(kFire, 3.0f, 8);
        // Two copies and no growth: a third request at the same time takes the first one's
        // particle.
        case T::Pet_Ultimate_FireWing: return Bound(S::Ring, kFire, 8.0f, 2);
        case T::None: break;
    }
    // None and any value without a case get the defaults of Look: a white one-shot disc of size 1
    // with a pool of 8.
    return {};
}

engine::GameObject* ParticleResArt::MakeParticle(ResEntityType type, engine::Transform* parent) {
    const Look look = LookOf(type);
    engine::GameObject* go = engine::Scene::CreateGameObject(std::string(ResEntityTypeNames::NameOf(type)), parent);
    // Stays inactive through the set-up below and on return; SpawnTicketParticle switches it on
    // when it is used.
    go->SetActive(false);
    auto* particle = go->AddComponent<engine::ParticleSystem>();
    particle->SetShape(look.Shape);
    particle->SetStartColor(look.Colour);
    particle->SetStartSize(look.Size);
    particle->SetStartLifetime(look.Lifetime);
    // A one-shot emits one burst at once; a looping effect renews its burst every lifetime.
    particle->SetDuration(look.Loop ? look.Lifetime : 0.05f);
    // Enemy hits emit for 0.05 seconds and their sparks live on for 0.3. A frozen effect has
    // duration and lifetime both at 0.8, so one burst follows the other without a gap.
    particle->SetLoop(look.Loop);
    return go;
}

void ParticleResArt::Fill(ResourceManager& manager) {
    engine::GameObject* templates = engine::Scene::CreateGameObject("ParticleTemplates", manager.transform());
    // The inactive parent keeps the templates out of the scene; they serve only as sources for
    // copies.
    templates->SetActive(false);
    // Both lists are replaced, not extended, so the manager holds one template and one pool per
    // kind.
    manager.ResParticleBundle.ResList.clear();
    manager.PreCreatedPools.clear();
    // Starts at 1 to leave out None, which has the value 0.
    for (int v = 1; v < ResEntityTypeCount; ++v) {
        const auto type = static_cast<ResEntityType>(v);
        manager.ResParticleBundle.ResList.push_back({type, MakeParticle(type, templates->transform())});
        ParticlePool pool;
        pool.ParticleType = type;
        // Drop_Exp_S, for example, ends up with 129 objects: its template and 128 copies. The
        // copies hang under the manager itself, because under the inactive template parent they
        // could not be shown.
        for (int i = 0; i < LookOf(type).PoolSize; ++i) {
            pool.PooledList.push_back(MakeParticle(type, manager.transform())->GetComponent<engine::ParticleSystem>());
        }
        manager.PreCreatedPools.push_back(std::move(pool));
    }
}
