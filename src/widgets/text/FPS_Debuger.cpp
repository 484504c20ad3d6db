/*
 * Blends each frame's delta into a running average and hands it to the text at intervals.
 */
#include "widgets/text/FPS_Debuger.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/FPS_Check.h"

void FPS_Debuger::Update() {
    const float dt = engine::Time::deltaTime();
    timeSinceRefresh += dt;
    // Closes a tenth of the gap: from 0, two frames of 0.02 give 0.002, then 0.0038.
    smoothedDeltaTime += (dt - smoothedDeltaTime) * 0.1f;
    if (timeSinceRefresh <= 0.3f) return;
    if (FpsText) FpsText->SetText(FPS_Check::FrameTimeText(smoothedDeltaTime));
    timeSinceRefresh = 0.0f;
}

void FPS_Debuger::OnCloned(const engine::CloneMap& map) { FpsText = map.Map(FpsText); }
