/*
 * Registers a collider with SceneTriggers while it is enabled, and removes it afterwards.
 */
#include "engine/core/Collider.h"

#include "engine/core/SceneTriggers.h"

namespace engine {

void Collider::OnEnable() { SceneTriggers::Add(this); }

void Collider::OnDisable() { SceneTriggers::Remove(this); }

}  // namespace engine
