/*
 * Size data; crowd separation uses Radius times the transform's absolute scale.
 */
#pragma once

namespace engine {

struct AgentShape {
    float Radius = 0.5f;
    float Height = 2.0f;
};

}  // namespace engine
