/*
 * Draws a straight line between two transforms in LateUpdate, after PetUnit's Update has moved the
 * end point.
 */
#include "units/PetElecLineBolt.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void PetElecLineBolt::LateUpdate() {
    if (Line == nullptr || From == nullptr || To == nullptr) return;
    Line->SetUseWorldSpace(true);
    // Set anew each frame because PetElecLine::Stop leaves the count at 0.
    Line->SetPositionCount(2);
    Line->SetPosition(0, From->position());
    Line->SetPosition(1, To->position());
}

void PetElecLineBolt::OnCloned(const engine::CloneMap& map) {
    Line = map.Map(Line);
    From = map.Map(From);
    To = map.Map(To);
}
