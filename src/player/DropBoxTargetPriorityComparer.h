#pragma once
// How reward boxes rank as targets: the one nearer to the attacker first (squared 3D distance).
#include "engine/math/MathTypes.h"
#include "world/DropBoxCompData.h"

struct DropBoxTargetPriorityComparer {
    engine::float3 PosAttacker{0.0f};

    explicit DropBoxTargetPriorityComparer(const engine::float3& posAttacker) : PosAttacker(posAttacker) {}

    // -1 when a is nearer, 1 when b is nearer, 0 when neither.
    int Compare(const DropBoxCompData& a, const DropBoxCompData& b) const;
    // Compare, with the lower entity first between equals, for a sort that does not depend on input order.
    bool operator()(const DropBoxCompData& a, const DropBoxCompData& b) const;
};
