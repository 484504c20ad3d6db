#pragma once
// Vector, rotation and matrix types of the entity world. Y is up, +Z is forward, rotations are
// left-handed (a positive yaw turns +Z towards +X). GLM does the arithmetic underneath.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using int2 = glm::ivec2;
using int3 = glm::ivec3;
using float3x3 = glm::mat3;
using float4x4 = glm::mat4;
// Stored x, y, z, w. Note GLM's four-value constructor takes (w, x, y, z); prefer Math::Quat(x, y, z, w).
using quaternion = glm::quat;

}  // namespace engine
