/*
 * Computes world bounds and exact overlap answers for the cases the header does not settle inline.
 * SlowOverlap swaps its arguments until the pair is in a handled order, then compares a squared
 * distance with a squared radius, or, for two boxes, looks for a separating axis. Boxes first
 * become an Obb, whose world axes reduce the box helpers to dot products. Nothing here keeps state
 * between calls.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Dot(const float3& a, const float3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float3 ClosestOnSegment(const float3& p, const float3& a, const float3& b) {
    const float3 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Coinciding ends would make the division below 0 / 0.
    if (len2 <= 0.0f) return a;
    // For p = (3, 1, 0) and a segment from the origin to (2, 0, 0), 6 / 4 = 1.5 clamps to 1, which
    // gives the end b.
    return a + ab * Clamp01(Dot(p - a, ab) / len2);
}

// Squared distance between segments p1q1 and p2q2 (closest points of two segments).
float SegmentSegmentDistSq(const float3& p1, const float3& q1, const float3& p2, const float3& q2) {
    const float3 d1 = q1 - p1;
    const float3 d2 = q2 - p2;
    const float3 r = p1 - p2;
    const float a = Dot(d1, d1);
    const float e = Dot(d2, d2);
    const float f = Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Segments no longer than about 1e-6 count as points, which keeps near-zero a and e out of the
    // divisions below.
    if (a <= 1e-12f && e <= 1e-12f) {
        return Dot(r, r);
    }
    if (a <= 1e-12f) {
        t = Clamp01(f / e);
    } else {
        const float c = Dot(d1, r);
        if (e <= 1e-12f) {
            s = Clamp01(-c / a);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments denom is zero and s starts at 0; t is then derived from it.
            s = denom > 0.0f ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end of the second segment, the earlier s no longer fits, so
            // that end is projected onto the first segment again.
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const float3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(diff, diff);
}

// Half[i] is measured along Axis[i]. The tests treat the axes as perpendicular and of unit length,
// which holds when the rotation is a unit quaternion.
struct Obb {
    float3 Center;
    float3 Axis[3];
    float3 Half;
};

Obb ToObb(const WorldShape& w) {
    return Obb{w.A, {w.Rotation * float3(1, 0, 0), w.Rotation * float3(0, 1, 0), w.Rotation * float3(0, 0, 1)}, w.B};
}

// Only the part of the offset beyond a face adds distance: with a half extent of 1, v = 3 adds 4
// and v = -0.5 adds nothing. A point inside therefore gets 0.
float PointBoxDistSq(const float3& p, const Obb& box) {
    const float3 d = p - box.Center;
    float dist2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float v = Dot(d, box.Axis[i]);
        const float h = box.Half[i];
        if (v > h) {
            dist2 += (v - h) * (v - h);
        } else if (v < -h) {
            dist2 += (v + h) * (v + h);
        }
    }
    return dist2;
}

float SegmentBoxDistSq(const float3& a, const float3& b, const Obb& box) {
    // Distance to a convex set is convex along the segment: narrow it down by ternary search.
    float lo = 0.0f;
    float hi = 1.0f;
    const float3 ab = b - a;
    // Each round keeps two thirds of the range; after 48 rounds about 3.5e-9 of it is left, finer
    // than a float resolves near 1.
    for (int i = 0; i < 48; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        // On a tie a minimum lies between m1 and m2, so dropping the part past m2 cannot lose it.
        if (PointBoxDistSq(a + ab * m1, box) <= PointBoxDistSq(a + ab * m2, box)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    const float best = PointBoxDistSq(a + ab * ((lo + hi) * 0.5f), box);
    // The midpoint may stop just short of an end, so both ends are measured too.
    return std::min({best, PointBoxDistSq(a, box), PointBoxDistSq(b, box)});
}

bool BoxBox(const Obb& a, const Obb& b) {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(a.Axis[i], b.Axis[j]);
            // Nearly parallel edges give a cross product close to zero, where both sides of the
            // test nearly vanish; the small padding keeps rounding from reporting a false gap.
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    const float3 d = b.Center - a.Center;
    const float t[3] = {Dot(d, a.Axis[0]), Dot(d, a.Axis[1]), Dot(d, a.Axis[2])};
    for (int i = 0; i < 3; ++i) {
        const float ra = a.Half[i];
        const float rb = b.Half[0] * absR[i][0] + b.Half[1] * absR[i][1] + b.Half[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.Half[0] * absR[0][j] + a.Half[1] * absR[1][j] + a.Half[2] * absR[2][j];
        const float rb = b.Half[j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is a.Axis[i] x b.Axis[j], perpendicular to both, so those two half extents
            // drop out. It is not normalised, which is harmless because both sides scale alike.
            const float ra = a.Half[i1] * absR[i2][j] + a.Half[i2] * absR[i1][j];
            const float rb = b.Half[j1] * absR[i][j2] + b.Half[j2] * absR[i][j1];
            const float tt = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (tt > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

Aabb WorldShape::SlowBounds() const {
    switch (Shape) {
        case ColliderShape::Sphere:
            return Aabb{A - float3(Radius), A + float3(Radius)};
        case ColliderShape::Capsule:
            return Aabb{glm::min(A, B) - float3(Radius), glm::max(A, B) + float3(Radius)};
        case ColliderShape::Box: {
            const Obb o = ToObb(*this);
            float3 e;
            for (int k = 0; k < 3; ++k) {
                // Half extents of 1 turned 45 degrees about Y reach 0.707 + 0.707 = 1.414 along X.
                e[k] = std::fabs(o.Axis[0][k]) * o.Half.x + std::fabs(o.Axis[1][k]) * o.Half.y + std::fabs(o.Axis[2][k]) * o.Half.z;
            }
            return Aabb{o.Center - e, o.Center + e};
        }
    }
    return Aabb{};
}

bool WorldShape::SlowOverlap(const WorldShape& a, const WorldShape& b) {
    using S = ColliderShape;
    if (a.Shape == S::Sphere && b.Shape == S::Sphere) {
        const float3 d = a.A - b.A;
        const float r = a.Radius + b.Radius;
        return Dot(d, d) <= r * r;
    }
    // Each swap lands directly in an order handled below, so the recursion goes one level deep.
    if (a.Shape == S::Box && b.Shape != S::Box) return SlowOverlap(b, a);
    if (a.Shape == S::Capsule && b.Shape == S::Sphere) return SlowOverlap(b, a);
    if (a.Shape == S::Sphere && b.Shape == S::Capsule) {
        const float3 p = ClosestOnSegment(a.A, b.A, b.B) - a.A;
        const float r = a.Radius + b.Radius;
        return Dot(p, p) <= r * r;
    }
    if (a.Shape == S::Capsule && b.Shape == S::Capsule) {
        const float r = a.Radius + b.Radius;
        return SegmentSegmentDistSq(a.A, a.B, b.A, b.B) <= r * r;
    }
    // A centre inside the box has distance 0 and overlaps whatever the radius.
    if (a.Shape == S::Sphere && b.Shape == S::Box) return PointBoxDistSq(a.A, ToObb(b)) <= a.Radius * a.Radius;
    if (a.Shape == S::Capsule && b.Shape == S::Box) return SegmentBoxDistSq(a.A, a.B, ToObb(b)) <= a.Radius * a.Radius;
    return BoxBox(ToObb(a), ToObb(b));
}

}  // namespace engine
