#pragma once
// Turns an enemy's state and status effects into its clip and playback speed (clips numbered as
// EnemyClipId on every model). The play-clip rule keeps a running clip from restarting.
#include "engine/anim/AnimatorControl.h"
#include "engine/anim/AnimatorControlState.h"
#include "engine/anim/AnimatorPlayback.h"
#include "world/EnemyClipId.h"
#include "world/EnemyUnitCompData.h"

struct EnemyAnimationJob {
    static constexpr float DieClipSpeed = 0.6f;

    void Execute(const EnemyUnitCompData& enemy, engine::AnimatorControl& animator, engine::AnimatorControlState& control,
                 const engine::AnimatorPlayback& playback) const;

    // Blend 0, speed 1, start 0, transition 0; nothing when the clip is already current.
    static void PlayClip(engine::AnimatorControl& animator, engine::AnimatorControlState& control, EnemyClipId clip);
    // Goes on from where the clip is; a clip asked to start this frame keeps its start.
    static void SetSpeed(engine::AnimatorControl& animator, const engine::AnimatorControlState& control,
                         const engine::AnimatorPlayback& playback, float speed);
};
