#pragma once
// The map as it stands in the scene: the map manager with its two navigation surfaces, the four
// side triggers of the block window and the four of the obstacle window, the props of the hard
// theme and the four obstacles of every theme (hidden until a stage picks them); and the block
// templates of every theme, registered under the path the map loads them from. Blocks and
// obstacles are drawn top-down: a ground square per block in its theme's colour, with a mark on
// one edge so its turn shows, and a dark square with a mark for an obstacle.
namespace engine {
class Transform;
}
class GameMapManager;

class MapScene {
public:
    static constexpr int ThemeCount = 5;
    static constexpr int EntryCount = 4;
    static constexpr int NavSurfaceCount = 2;
    static constexpr float ObstacleSize = 14.0f;
    static constexpr float TriggerThickness = 2.0f;
    // The map's ground shapes draw under every unit, pet and drop, however late a block is made: the
    // blocks are made as the player walks, after the units of the stage.
    static constexpr int GroundSortingOrder = -100;
    static constexpr float TriggerHeight = 10.0f;

    static GameMapManager* Build(engine::Transform* parent = nullptr);
    // The twenty block templates "MAP_T{theme}_{entry}_Fake".
    static void RegisterBlockTemplates();
};
