#pragma once
// The one request the draw jobs of gems, dropped items and reward boxes send when a drop's
// visibility changes: its looping effect shown on the drop (keyed and followed by its entity, in
// the template's own rotation, without sound), or released again.
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/math/MathTypes.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"

class DropDrawRequest {
public:
    using Writer = engine::EntityCommandBuffer::ParallelWriter;

    // What the effect looks like once shown.
    struct Look {
        ResEntityType Kind = ResEntityType::None;
        engine::float3 Pos{0.0f};
        float Scale = 1.0f;
        engine::float3 PosOnOwner{0.0f};
    };

    // Shows the look on the owner when visible, else releases the owner's effect of that kind.
    static void Write(Writer& ecb, int sortKey, const ResourceCompData& res, bool visible, engine::Entity owner,
                      const Look& look);
};
