#pragma once
// A system that updates its children in a fixed order: the head systems (engine systems that must
// come first), then the body in the order systems were added, then the tail systems.
#include <vector>

#include "engine/ecs/SystemBase.h"

namespace engine {

enum class GroupPosition { Head, Body, Tail };

class ComponentSystemGroup : public SystemBase {
public:
    void AddSystemToUpdateList(SystemBase* system, GroupPosition position = GroupPosition::Body);
    void RemoveSystemFromUpdateList(SystemBase* system);
    // Children in update order.
    std::vector<SystemBase*> Systems() const;

protected:
    void OnUpdate() override;
    void UpdateChildren();

private:
    std::vector<SystemBase*> head_;
    std::vector<SystemBase*> body_;
    std::vector<SystemBase*> tail_;
};

}  // namespace engine
