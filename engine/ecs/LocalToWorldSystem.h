#pragma once
// Computes LocalToWorld from LocalTransform: roots in parallel, then children from their parent
// chain (a parent without a transform counts as the identity).
#include "engine/ecs/SystemBase.h"

namespace engine {

class LocalToWorldSystem : public SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    EntityQuery roots_;
    EntityQuery children_;
};

}  // namespace engine
