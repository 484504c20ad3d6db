#pragma once
// One template object of the entity scene: the name, the trigger collider, the stand-in shape, and
// for the enemy models the crowd agent and the clips that the baker turns into a template entity.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/crowd/AgentShape.h"
#include "engine/physics/PhysicsCollider.h"
#include "world/StandInShapeCompData.h"

struct EntityTemplateAuthoring {
    std::string Name;
    std::optional<engine::PhysicsCollider> Collider;
    std::optional<StandInShapeCompData> Shape;
    // A crowd agent of this shape: body (stopped until a system gives it a destination), shape,
    // locomotion (speed 0 until a system sets it) and the agent collider.
    std::optional<engine::AgentShape> Agent;
    // The model's clip set, numbered by position; an animator that starts with StartClip.
    std::vector<engine::AnimationClip> Clips;
    int StartClip = 0;
};
