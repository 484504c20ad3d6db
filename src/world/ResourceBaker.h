#pragma once
// Bakes the authoring object into the resource entity: the shared random generator, the resource
// tag, the resource component with every template entity (tickets still Null) and the enemy
// template list.
#include <map>

#include "engine/ecs/Entity.h"

namespace engine {
class EntityManager;
}
class ResourceAuthoring;
struct EntityTemplateAuthoring;

class ResourceBaker {
public:
    explicit ResourceBaker(engine::EntityManager& manager) : manager_(manager) {}

    // Returns the resource entity.
    engine::Entity Bake(const ResourceAuthoring& authoring);

private:
    // The template entity of an object (the same entity for the same object); Null for none.
    engine::Entity GetEntity(const EntityTemplateAuthoring* object);

    engine::EntityManager& manager_;
    std::map<const EntityTemplateAuthoring*, engine::Entity> baked_;
};
