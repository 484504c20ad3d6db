#pragma once
// The world matrix of an entity, refreshed by LocalToWorldSystem at the end of the transform group
// for every entity that has both LocalTransform and LocalToWorld (add both to templates).
#include "engine/math/Math.h"

namespace engine {

struct LocalToWorld {
    float4x4 Value{1.0f};

    float3 Position() const { return Math::Translation(Value); }
    quaternion Rotation() const { return Math::RotationOf(Value); }
    float3 Forward() const { return Math::NormalizeSafe(float3(Value[2])); }
    float3 Up() const { return Math::NormalizeSafe(float3(Value[1])); }
    float3 Right() const { return Math::NormalizeSafe(float3(Value[0])); }
};

}  // namespace engine
