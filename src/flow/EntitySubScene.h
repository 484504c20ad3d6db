#pragma once
// The entity scene of the game: the template entities and request tickets that the combat systems
// use, baked into the entity world from the authored templates. Loading is asynchronous as the
// platform's scene loading is: the bake runs at the load's first frame, and the scene counts as
// loaded once the resource entity stands in the world. A bake that fails (the template settings
// cannot be read) leaves the scene unloaded and says why.
#include <string>

#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"

namespace engine {
class World;
}

class EntitySubScene : public engine::Component {
public:
    // The visible test shapes of the hit boxes instead of the invisible ones.
    bool DrawHitbox = false;

    // Starts the load into the world; the returned handle stays Null until the scene is loaded.
    engine::Entity LoadAsync(engine::World& world);
    // The resource entity of the loaded scene, or Null.
    engine::Entity SceneEntity() const { return sceneEntity_; }
    bool IsLoaded() const;
    bool HasFailed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    engine::Routine LoadRoutine(engine::World* world);

    engine::World* world_ = nullptr;
    engine::Entity sceneEntity_;
    std::string error_;
};
