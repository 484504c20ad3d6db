/*
 * Moves animators through their clips in normalized time and reports the clip events passed on the
 * way. For each animator, a parallel job consumes the pending request, looks up the clip in the
 * library, advances the time and records an AnimationEvent entity per crossing in a command
 * buffer.
 */
#include "engine/anim/AnimationSystem.h"

#include <cmath>

#include "engine/anim/AnimatorComponents.h"

namespace engine {

AnimationSystem& AnimationSystem::Install(World& world) {
    if (auto* existing = world.GetExistingSystem<AnimationSystem>()) return *existing;
    return world.CreateSystemAt<AnimationSystem>(SystemSlot::Animation, GroupPosition::Head);
}

void AnimationSystem::OnCreate() {
    animators_ = GetEntityQuery(QueryDesc().With<AnimatorClipSet, AnimatorControl, AnimatorControlState, AnimatorPlayback>());
}

void AnimationSystem::OnUpdate() {
    if (animators_.IsEmpty()) return;
    const float dt = DeltaTime();
    // The job reads the library through this pointer, so AddClipSet must not run meanwhile: it can
    // reallocate the sets.
    const AnimationLibrary* library = &library_;
    auto events = CreateEndSimulationCommandBuffer().AsParallelWriter();
    animators_.ScheduleParallel([=](Entity self, const AnimatorClipSet& set, const AnimatorControl& control,
                                    AnimatorControlState& state, AnimatorPlayback& playback, ForEachIndex idx) mutable {
        if (state.Request == AnimatorRequest::Start) {
            playback.Time = control.StartTime;
            playback.PreviousTime = control.StartTime;
            playback.Stopped = false;
        } else if (state.Request == AnimatorRequest::Stop) {
            playback.Stopped = true;
        }
        state.Request = AnimatorRequest::None;
        const AnimationClip* clip = library->Find(set.Index, control.ClipIndex);
        // A missing clip leaves the animator stopped until another Start request, even if
        // ClipIndex becomes valid.
        if (!clip) playback.Stopped = true;
        if (playback.Stopped) {
            playback.PreviousTime = playback.Time;
            return;
        }
        const float length = clip->Length > 1e-6f ? clip->Length : 1e-6f;
        const float advance = control.Speed > 0.0f ? dt * control.Speed / length : 0.0f;
        const float from = playback.Time;
        float to = from + advance;
        if (!clip->Loop && to >= 1.0f) to = 1.0f;
        // An event at e is passed once for every k with from < e + k <= to.
        for (const AnimationClipEvent& e : clip->Events) {
            // Looping from 0.9 to 1.2 with an event at 0.1 gives floor(1.1) - floor(0.8) = 1. An
            // event exactly at the start time is not reported on starting.
            const float crossings = std::floor(to - e.NormalizedTime) - std::floor(from - e.NormalizedTime);
            for (int k = 0; k < static_cast<int>(crossings); ++k) {
                const Entity made = events.CreateEntity(idx.ChunkIndex);
                events.AddComponent(idx.ChunkIndex, made, AnimationEvent{self, control.ClipIndex, e.EventId});
            }
        }
        playback.PreviousTime = from;
        if (clip->Loop) {
            // After a wrap Time is below PreviousTime, e.g. 0.2 after 0.9.
            playback.Time = to - std::floor(to);
        } else {
            playback.Time = to;
            if (to >= 1.0f) playback.Stopped = true;
        }
    });
}

}  // namespace engine
