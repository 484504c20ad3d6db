/*
 * Strikes a random choice of the living enemies inside a window around the player each time the
 * cool-down runs out. OnUpdate gathers the enemies that pass IsInStormArea, shuffles them and
 * calls CreateStorm for the first few, so no enemy is struck twice in one cast. Each strike is a
 * delayed hit box and an effect request, recorded side by side. Nothing is kept between casts but
 * the skill's timer.
 */
#include "skills/AS_LightningStorm_System.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"
#include "world/PlayerCompData.h"
#include "world/RandomGenerator.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/skills/ActiveSkillComps.h"

namespace {

// The camera's ground axes, as the drop windows measure them.
constexpr float RightX = 0.70710683f;
constexpr float RightZ = 0.70710671f;
constexpr float ForwardX = 0.70710683f;
constexpr float ForwardZ = -0.70710677f;

}  // namespace

void AS_LightningStorm_System::OnCreate() {
    enemies_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>());
}

void AS_LightningStorm_System::OnUpdate() {
    const float dt = DeltaTime();
    if (dt == 0.0f) return;
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ActiveSkill_LightningStorm>() || !HasRequiredSingletons(false)) return;
    ActiveSkill_LightningStorm& skill = em.GetSingletonRW<ActiveSkill_LightningStorm>();
    if (!skill.IsActive) return;
    if (!ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) return;
    // Re-armed before the checks below, so a cast with a dead player, no generator or no enemy in
    // the window still costs the full cool-down.
    ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
    const PlayerCompData player = Player();
    if (player.IsDead()) return;
    RandomGenerator* random = em.TryGetSingletonRW<RandomGenerator>();
    if (random == nullptr) return;

    // Allocated only in the frame of a cast.
    std::vector<EnemyUnitCompData> list;
    enemies_.ForEach([&](const EnemyUnitCompData& enemy) {
        if (enemy.IsDead()) return;
        // The same call gives the strike its position below, so the point tested is the point
        // struck.
        const engine::float3 q = enemy.GetPosAtHeight(0.0f, true);
        if (IsInStormArea(q.x - player.Position.x, q.z - player.Position.z)) list.push_back(enemy);
    });
    if (list.size() >= 2) Shuffle(list, random->Random);
    // Three enemies and a count of 5 give three strikes; a count of 0 or less gives none.
    const int n = std::min(static_cast<int>(list.size()), skill.StrikeCount);
    if (n < 1) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    for (int i = 0; i < n; ++i) {
        CreateStorm(ecb, list[static_cast<std::size_t>(i)].GetPosAtHeight(0.0f, true), skill.StrikeRadius,
                    skill.StatusEffectTime);
    }
}

// The window is a rectangle turned by 45 degrees against the world axes, edges included. An offset
// of (3, 3) lies wholly along the first axis, a about 4.24 and b about 0; (3, -3) lies wholly
// along the second.
bool AS_LightningStorm_System::IsInStormArea(float dx, float dz) {
    const float a = RightX * dx + RightZ * dz;
    const float b = ForwardX * dx + ForwardZ * dz;
    return std::fabs(a) <= GameTuningConstants::StormTargetHalfWidth &&
           std::fabs(b) <= GameTuningConstants::StormTargetHalfDepth;
}

void AS_LightningStorm_System::Shuffle(std::vector<EnemyUnitCompData>& list, engine::MathRandom& random) {
    const int m = static_cast<int>(list.size());
    if (m < 2) return;
    for (int k = m; k >= 2; --k) {
        // The draw may pick k - 1 itself, so an enemy can keep its place; this makes each order
        // equally likely.
        const int j = random.NextInt(k);
        std::swap(list[static_cast<std::size_t>(k - 1)], list[static_cast<std::size_t>(j)]);
    }
}

void AS_LightningStorm_System::CreateStorm(engine::EntityCommandBuffer& ecb, const engine::float3& pos, float radius,
                                           float setime) {
    const StatusEffectConfig shock{StatusEffectType::Electric, setime, 0.0f, 0.0f};
    CommandRecorder out(ecb);
    // The result is not used: the effect below is requested whether or not a hit box was made.
    HitboxFactory::CreateArea(out, ResMng, ActiveSkillFrame::Area(radius, pos, StrikeCollisionDelay, 0.0f, StrikeLifeTime, shock));

    ReqParticleSpawnBuffer req = ReqParticleSpawnBuffer();
    // Without an owner the effect stays at the place of the strike, even when the enemy walks on.
    req.EntOwner = engine::Entity::Null;
    req.PosOnOwner = engine::float3(0.0f);
    req.ParticleType = ResEntityType::AS_LightningStorm;
    req.Pos = pos;
    // Twice the radius, so a strike of radius 1.5 gets an effect scale of 3 on each axis.
    req.Scale = engine::float3(2.0f * radius);
    req.MngKey = -1;
    req.UsePrefabRot = true;
    // Four zeros are not a valid rotation, so this must not be applied as one; UsePrefabRot is set
    // with it.
    req.Rot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    req.SoundType = static_cast<SoundType>(0);
    const engine::Entity ticket = ResMng.GetReqTicket(MonoRequestType::ParticleSpawn);
    if (!ticket.IsNull()) ecb.AppendToBuffer(ticket, req);
}

