/*
 * Chooses clip and speed for one enemy per call, with status effects ahead of the state. Freezing
 * and overload each end the call early; otherwise the general speed is set first and the state
 * then picks the clip. SetSpeed looks in the control state for a pending start, so its place
 * relative to PlayClip matters.
 */
#include "enemies/EnemyAnimationJob.h"

#include "engine/anim/VertexAnimation.h"

namespace {

// A pattern enemy attacks with its current list entry, so the clip must follow that entry. While
// no entry has been taken this yields None, which ends in the idle clip during the attack delay.
EnemyAttackType AttackKindOf(const EnemyUnitCompData& e) {
    return e.AttackType == EnemyAttackType::Pattern ? e.CurrAtkPattern : e.AttackType;
}

}  // namespace

void EnemyAnimationJob::PlayClip(engine::AnimatorControl& animator, engine::AnimatorControlState& control,
                                 EnemyClipId clip) {
    engine::VertexAnimation::PlayClip(animator, control, static_cast<int>(clip), 0.0f, 1.0f, 0.0f, 0.0f);
}

void EnemyAnimationJob::SetSpeed(engine::AnimatorControl& animator, const engine::AnimatorControlState& control,
                                 const engine::AnimatorPlayback& playback, float speed) {
    // The playback still shows the previous clip until a pending start is taken; that clip's time
    // would cut the new one short.
    const bool starting = control.Request == engine::AnimatorRequest::Start;
    // Negative speeds become 0: an ElecDownMoveSpeed of 0.3 plays at 0.7, while 1.2 would give
    // -0.2 and stops the clip instead.
    engine::VertexAnimation::SetSpeed(animator, speed > 0.0f ? speed : 0.0f, starting ? animator.StartTime : playback.Time);
}

void EnemyAnimationJob::Execute(const EnemyUnitCompData& enemy, engine::AnimatorControl& animator,
                                engine::AnimatorControlState& control, const engine::AnimatorPlayback& playback) const {
    // Frozen elites and bosses fall through and go on animating. The comparison relies on the
    // grades being numbered in ascending order.
    if (enemy.HasStatusEffect(StatusEffectType::Frozen) && static_cast<int>(enemy.Grade) < static_cast<int>(EnemyGrade::Elite)) {
        SetSpeed(animator, control, playback, 0.0f);
        return;
    }
    if (enemy.HasStatusEffect(StatusEffectType::Overload)) {
        PlayClip(animator, control, EnemyClipId::idle);
        return;
    }
    SetSpeed(animator, control, playback,
             enemy.HasStatusEffect(StatusEffectType::Electric) ? 1.0f - enemy.ElecDownMoveSpeed : 1.0f);
    const bool boss = enemy.Grade == EnemyGrade::Boss;
    switch (enemy.State) {
        case EnemyState::None:
        case EnemyState::Idle:
        case EnemyState::RushDelay:
            PlayClip(animator, control, EnemyClipId::idle);
            break;
        case EnemyState::Spawn:
            // Other grades have no clip of their own here and keep whatever is playing.
            if (boss) PlayClip(animator, control, EnemyClipId::spawn);
            break;
        case EnemyState::Chase:
            PlayClip(animator, control, EnemyClipId::run);
            break;
        case EnemyState::Attack:
            PlayClip(animator, control, EnemyClipId::attack);
            break;
        case EnemyState::AttackDelay: {
            const EnemyAttackType kind = AttackKindOf(enemy);
            const bool runs = kind == EnemyAttackType::Throw || kind == EnemyAttackType::Rush;
            PlayClip(animator, control, runs ? EnemyClipId::run : EnemyClipId::idle);
            break;
        }
        case EnemyState::Rush:
            // This tests AttackType itself and not AttackKindOf: a pattern boss whose current
            // entry is Rush gets the rush clip, while an enemy of plain Rush type gets the attack
            // clip.
            PlayClip(animator, control, enemy.AttackType == EnemyAttackType::Rush ? EnemyClipId::attack : EnemyClipId::rush);
            break;
        case EnemyState::BombReady:
            PlayClip(animator, control, enemy.Hp > 0.0f ? EnemyClipId::run : EnemyClipId::idle);
            break;
        case EnemyState::Die:
            if (enemy.Grade == EnemyGrade::Elite || boss) {
                PlayClip(animator, control, EnemyClipId::die);
                // The general speed above was written again in this same call, so the slower one
                // has to be put back after it on every update of the death.
                SetSpeed(animator, control, playback, DieClipSpeed);
            }
            break;
        default:
            break;
    }
}
