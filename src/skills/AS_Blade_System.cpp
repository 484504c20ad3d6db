/*
 * Runs the blade skill as a cycle of phases: a firing creates a ring of blades in Spread, Rotate
 * lasts until the duration timer ends, and Gather ends with the blades' removal and None. OnUpdate
 * advances the cooldown and the phase, then BladeJob goes over the blades with the phase and its
 * elapsed time. Phase, time and blade count live in the skill's state, while blades come and go
 * through a command buffer and so change only at its playback.
 */
#include "skills/AS_Blade_System.h"

#include <vector>

#include "framework/GameTuningConstants.h"
#include "engine/math/Math.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/BladeJob.h"
#include "skills/BladeTag.h"
#include "world/HitboxFactory.h"

namespace {
constexpr float BladeHitboxRadius = 0.3f;
constexpr float SlotTurnDegrees = 135.0f;
}  // namespace

void AS_Blade_System::OnCreate() {
    ResMng = ResourceCompData{};
    blades_ = GetEntityQuery(engine::QueryDesc().With<BladeTag>());
    bladeBodies_ = GetEntityQuery(engine::QueryDesc().With<BladeTag, HitboxCompData, engine::LocalTransform>());
}

void AS_Blade_System::OnUpdate() {
    const float dt = DeltaTime();
    if (dt == 0.0f) return;
    if (!HasSkill<ActiveSkill_Blade>()) {
        // This path returns before HasRequiredSingletons, so the resources are fetched here;
        // RemoveAllBlade needs them to request the end of the blades' effects.
        if (!ResMng.IsReady() && GetEntityManager().HasSingleton<ResourceCompData>()) {
            ResMng = GetEntityManager().GetSingleton<ResourceCompData>();
        }
        RemoveAllBlade();
        return;
    }
    ActiveSkill_Blade& skill = Skill<ActiveSkill_Blade>();
    if (!skill.IsActive) return;
    if (!HasRequiredSingletons(true)) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();

    // The blade count changed while blades are out, say from 3 to 4. Their spacing was worked out
    // for the old number, so the ring is removed and the state reset. A SpawnedCount of 0 means no
    // ring and skips this.
    if (skill.SpawnedCount != 0 && skill.SpawnedCount != skill.BladeCount) {
        InitSkillState(ecb, skill);
        return;
    }
    const PlayerCompData player = Player();
    // Only x and z follow the player; the height is fixed.
    const engine::float3 posPlayer(player.Position.x, GameTuningConstants::SkillSpawnHeight, player.Position.z);

    // With a negative cooldown timer the skill neither fires nor changes phase, but the job still
    // runs.
    if (skill.CoolTimer >= 0.0f) {
        if (ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) {
            Fire(ecb, skill, player, posPlayer);
            // The new blades are only recorded so far, so the job could not find them in this
            // frame.
            return;
        }
        StepPhase(ecb, skill, dt);
    }

    BladeJob job;
    job.DeltaTime = dt;
    job.ElapsedSpreadTime = skill.PhaseTime;
    job.PosPlayer = posPlayer;
    job.BladeState = skill.MoveMode;
    job.ResMng = ResMng;
    job.Ecb = ecb.AsParallelWriter();
    bladeBodies_.ScheduleParallel(
        [job](BladeTag& tag, HitboxCompData& hitbox, engine::LocalTransform& transform, engine::ForEachIndex at) {
            job.Execute(tag, hitbox, transform, at.EntityInQueryIndex);
        });
}

void AS_Blade_System::Fire(engine::EntityCommandBuffer& ecb, ActiveSkill_Blade& skill, const PlayerCompData& player,
                           const engine::float3& posPlayer) {
    // Rearming and the change to Spread come before the death test, so a dead player's firing
    // still uses up the cooldown and passes through the phases, without new blades.
    ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
    skill.PhaseTime = 0.0f;
    skill.MoveMode = BladeMoveMode::Spread;
    if (player.IsDead()) return;
    const int count = skill.BladeCount;
    skill.SpawnedCount = count;
    // Must come before the division by count.
    if (count <= 0) return;
    const float step = 360.0f / static_cast<float>(count);
    const float damage = ActiveSkillFrame::SkillDamage(player, Weapon(), skill.DamageRate);
    for (int i = 0; i < count; ++i) {
        // Three blades give a step of 120: the start angles are 0, 120 and 240, and the directions
        // 135, 255 and 375 degrees. CreateBlade gets the angle without the extra turn.
        const float angle = step * static_cast<float>(i);
        const engine::float3 dir = ActiveSkillFrame::TurnedForward(angle + SlotTurnDegrees);
        CreateBlade(ecb, posPlayer, skill.Duration, dir * skill.OrbitRadius, skill.OrbitRadius, angle, damage);
    }
}

void AS_Blade_System::StepPhase(engine::EntityCommandBuffer& ecb, ActiveSkill_Blade& skill, float dt) {
    constexpr float spread = GameTuningConstants::BladeSpreadDuration;
    switch (skill.MoveMode) {
        case BladeMoveMode::Spread:
            if (skill.PhaseTime <= spread) {
                skill.PhaseTime += dt;
                if (skill.PhaseTime > spread) skill.MoveMode = BladeMoveMode::Rotate;
            }
            break;
        case BladeMoveMode::Rotate:
            // The duration timer counts down only in this phase, so the time spent spreading is
            // not taken from the duration. PhaseTime returns to zero because Gather measures its
            // own time with it.
            if (ActiveSkillFrame::ActivationEnded(skill.DurationTimer, dt)) {
                skill.PhaseTime = 0.0f;
                skill.MoveMode = BladeMoveMode::Gather;
            }
            break;
        case BladeMoveMode::Gather:
            if (skill.PhaseTime <= spread) {
                skill.PhaseTime += dt;
                if (skill.PhaseTime > spread) {
                    // The removal is only recorded, so the job still meets these blades once more
                    // in this frame, now with None. Setting SpawnedCount to zero lets BladeCount
                    // change freely until the next firing.
                    RemoveAllBlade(ecb);
                    skill.SpawnedCount = 0;
                    skill.MoveMode = BladeMoveMode::None;
                }
            }
            break;
        case BladeMoveMode::None:
            break;
    }
}

void AS_Blade_System::CreateBlade(engine::EntityCommandBuffer& ecb, const engine::float3& spawnPos, float rotateDuration,
                                  const engine::float3& relativeInitialPos, float bladeRadius, float startDegree,
                                  float atkDamage) {
    constexpr float spread = GameTuningConstants::BladeSpreadDuration;
    CommandRecorder out(ecb);
    // The hit box starts to act after the spread and lives through all three phases: with a spread
    // of 0.5 s and a rotation of 4 s that would be 5 s.
    const engine::Entity blade = HitboxFactory::CreateArea(
        out, ResMng, ActiveSkillFrame::Area(BladeHitboxRadius, spawnPos, spread, atkDamage, 2.0f * spread + rotateDuration));
    if (blade.IsNull()) return;
    ecb.AddComponent(blade, BladeTag{blade, relativeInitialPos, bladeRadius, startDegree, 0.0f, false});
}

void AS_Blade_System::RemoveAllBlade() {
    // Called in each update without the skill, so it returns before requesting a command buffer
    // when there is nothing to remove.
    if (blades_.CalculateEntityCount() == 0) return;
    RemoveAllBlade(CreateBeginSimulationCommandBuffer());
}

void AS_Blade_System::RemoveAllBlade(engine::EntityCommandBuffer& ecb) {
    std::vector<engine::Entity> blades;
    blades_.ForEach([&blades](const BladeTag& tag) { blades.push_back(tag.BladeEntity); });
    CommandRecorder out(ecb);
    for (engine::Entity blade : blades) {
        if (blade.IsNull()) continue;
        // The effects are requested away by the blade's index, apart from the removal of the blade
        // entity itself.
        ActiveSkillFrame::RequestDestroyAll(out, ResMng, blade.Index);
        ActiveSkillFrame::RemoveKeptEntity<BladeTag>(out, blade, true);
    }
}

void AS_Blade_System::InitSkillState(engine::EntityCommandBuffer& ecb, ActiveSkill_Blade& skill) {
    RemoveAllBlade(ecb);
    // Zero still passes the test for a running cooldown in OnUpdate, so the skill can fire again
    // with the new count.
    skill.CoolTimer = 0.0f;
    skill.DurationTimer = skill.Duration;
    skill.PhaseTime = 0.0f;
    skill.MoveMode = BladeMoveMode::None;
    skill.SpawnedCount = 0;
}
