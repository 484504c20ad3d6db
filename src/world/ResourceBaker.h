#pragma once
// Bakes the authoring object into the resource entity: the shared random generator, the resource
// tag, the resource component with every template entity (tickets still Null) and the enemy
// template list. A template with clips registers its clip set in the animation library and gets
// an animator; without a library such a template is baked without one (logged).
#include <map>

#include "engine/ecs/Entity.h"

namespace engine {
class AnimationLibrary;
class EntityManager;
}
class ResourceAuthoring;
struct EntityTemplateAuthoring;

class ResourceBaker {
public:
    explicit ResourceBaker(engine::EntityManager& manager, engine::AnimationLibrary* library = nullptr)
        : manager_(manager), library_(library) {}

    // Returns the resource entity.
    engine::Entity Bake(const ResourceAuthoring& authoring);

private:
    // The template entity of an object (the same entity for the same object); Null for none.
    engine::Entity GetEntity(const EntityTemplateAuthoring* object);
    void AddAgent(engine::Entity e, const EntityTemplateAuthoring& object);
    void AddAnimator(engine::Entity e, const EntityTemplateAuthoring& object);

    engine::EntityManager& manager_;
    engine::AnimationLibrary* library_;
    std::map<const EntityTemplateAuthoring*, engine::Entity> baked_;
};
