/*
 * Throws a ring of trap hit boxes whenever the cool-down runs out and hands the traps already out
 * to ElecTrapJob in each frame the skill is active. OnUpdate leads to ThrowTraps, which picks
 * directions and calls CreateElectricTrap once per trap; the throw and the job record into the
 * same command buffer. Once the skill component is gone, the update only clears up the traps.
 */
#include "skills/AS_ElectricTrap_System.h"

#include <utility>
#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/ElecTrapJob.h"
#include "skills/ElectricTrapTag.h"
#include "world/HitboxFactory.h"
#include "world/RandomGenerator.h"

namespace {
// Turns the whole ring: the slots 0, 72 and 288 become 135, 207 and 423 degrees, the last being
// the same as 63.
constexpr float SlotTurnDegrees = 135.0f;
}  // namespace

void AS_ElectricTrap_System::OnCreate() {
    ResMng = ResourceCompData{};
    traps_ = GetEntityQuery(engine::QueryDesc().With<ElectricTrapTag>());
    trapBodies_ = GetEntityQuery(engine::QueryDesc().With<ElectricTrapTag, HitboxCompData, engine::LocalTransform>());
}

void AS_ElectricTrap_System::OnUpdate() {
    const float dt = DeltaTime();
    if (dt == 0.0f) return;
    if (!HasSkill<ActiveSkill_ElectricTrap>()) {
        RemoveAllTrap();
        return;
    }
    // The generator is fetched by reference below, so it has to exist. Without it the traps
    // already out are not stepped either.
    if (!HasRequiredSingletons(false) || !GetEntityManager().HasSingleton<RandomGenerator>()) return;
    ActiveSkill_ElectricTrap& skill = Skill<ActiveSkill_ElectricTrap>();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    if (!skill.IsActive) return;
    const PlayerCompData player = Player();
    RandomGenerator& random = GetEntityManager().GetSingletonRW<RandomGenerator>();

    // The timer is re-armed even when the player is dead, so that throw is skipped and not held
    // back.
    if (ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) {
        if (!player.IsDead()) ThrowTraps(ecb, skill, player, random.Random);
        ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
    }

    ElecTrapJob job;
    job.DeltaTime = dt;
    job.ResMng = ResMng;
    // The job may run on several threads, so it records through the parallel writer and is given
    // each trap's index in the query.
    job.Ecb = ecb.AsParallelWriter();
    trapBodies_.ScheduleParallel([job](ElectricTrapTag& tag, const HitboxCompData& hitbox, engine::LocalTransform& transform,
                                       engine::ForEachIndex at) { job.Execute(tag, hitbox, transform, at.EntityInQueryIndex); });
}

void AS_ElectricTrap_System::Shuffle(std::array<float, SlotCount>& list, engine::MathRandom& random) {
    // The drawn index may equal n - 1, which leaves that element in place; without this chance not
    // every order could come up.
    for (int n = SlotCount; n > 1; --n) {
        const int j = random.NextInt(n);
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(n - 1)]);
    }
}

void AS_ElectricTrap_System::ThrowTraps(engine::EntityCommandBuffer& ecb, const ActiveSkill_ElectricTrap& skill,
                                        const PlayerCompData& player, engine::MathRandom& random) {
    std::array<float, SlotCount> slots = {0.0f, 72.0f, 144.0f, 216.0f, 288.0f};
    Shuffle(slots, random);
    const engine::float3 p = player.Position;
    const engine::float3 start(p.x, GameTuningConstants::SkillSpawnHeight, p.z);
    // At least one trap, whatever the count says.
    int i = 0;
    do {
        // The index wraps round the five slots: with a count of 7 the last two traps take the
        // directions, and so the landing points, of the first two.
        const engine::float3 d = ActiveSkillFrame::TurnedForward(slots[static_cast<size_t>(i % SlotCount)] + SlotTurnDegrees);
        // The landing point is measured from the player's position and not from start, so the
        // spawn height does not carry over.
        CreateElectricTrap(ecb, start, p + d * skill.ThrowDistance, skill.TrapRadius, skill.StatusEffectTime, skill.Duration);
    } while (++i < skill.TrapCount);
}

void AS_ElectricTrap_System::CreateElectricTrap(engine::EntityCommandBuffer& ecb, const engine::float3& pos,
                                                const engine::float3& destination, float radius, float setime,
                                                float duration) {
    constexpr float throwTime = GameTuningConstants::ElectricTrapThrowDuration;
    const StatusEffectConfig se{StatusEffectType::Electric, setime, 0.0f, 0.0f};
    CommandRecorder out(ecb);
    const engine::Entity trap =
        HitboxFactory::CreateArea(out, ResMng, ActiveSkillFrame::Area(radius, pos, throwTime, 0.0f, throwTime + duration, se));
    if (trap.IsNull()) return;
    ecb.AddComponent(trap, ElectricTrapTag{trap, pos, destination, 0.0f, duration, false});
}

void AS_ElectricTrap_System::RemoveAllTrap() {
    std::vector<engine::Entity> traps;
    traps_.ForEach([&traps](const ElectricTrapTag& tag) { traps.push_back(tag.TrapEntity); });
    // OnUpdate comes here in each unpaused frame without the skill, so a command buffer is
    // requested only when there is a trap to remove.
    if (traps.empty()) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    for (engine::Entity trap : traps) {
        if (trap.IsNull()) continue;
        ecb.RemoveComponent<HitboxCompData>(trap);
        ecb.RemoveComponent<ElectricTrapTag>(trap);
        ecb.DestroyEntity(trap);
    }
}
