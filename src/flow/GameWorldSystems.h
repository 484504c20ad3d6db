#pragma once
// Creates the game's entity systems in the world's declared slots and order: the trigger step and
// the damage pass in the fixed-step group; the player transform sync after crowd steering; in the
// default group the player-data system and the spawner first (the
// combat systems follow them in order as they are added) and the request dispatcher last, so it
// performs what is visible this frame; hit-box movement in the transform group, and the transform
// cache's refresh after the world matrices. It names systems of every world folder, so it sits on
// the scene side.
namespace engine {
class World;
}

class GameWorldSystems {
public:
    static void Create(engine::World& world);
};
