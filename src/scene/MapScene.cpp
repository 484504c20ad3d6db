/*
 * Builds the map from plain shapes and registers a factory for each ground block. The factories
 * are registered first and run when a block's path is loaded, whereas the navigation surfaces,
 * side triggers, props and obstacles are created at once under the map manager. Props and
 * obstacles start hidden, and the manager gets them through its lists. Blocks and obstacles share
 * one colour function, so an obstacle is a darker shade of the ground it belongs to.
 */
#include "scene/MapScene.h"

#include <string>

#include "engine/core/BoxCollider.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/text/Color.h"
#include "flow/GameMapManager.h"
#include "flow/MapNavSurface.h"
#include "flow/MapObstacleSideTrigger.h"
#include "flow/MapSideTrigger.h"
#include "flow/MapSideType.h"
#include "framework/GameTuningConstants.h"

namespace {

// Edge length of one block. Block, trigger and surface sizes are multiples of it and follow when
// it changes; obstacles, marks and trigger thickness are fixed.
constexpr float S = GameTuningConstants::MapBlockSize;

// Both numbers count from 1. Each further entry is 6 % darker: entry 1 has shade 1.0 and entry 4
// has 1 - 0.06 x 3 = 0.82, so red 0.36 becomes about 0.295. A theme of 0 wraps round to the last
// colour.
engine::Color ThemeColor(int theme, int entry) {
    static constexpr engine::Color base[MapScene::ThemeCount] = {
        {0.36f, 0.52f, 0.30f, 1.0f},  // grass
        {0.62f, 0.55f, 0.38f, 1.0f},  // sand
        {0.42f, 0.44f, 0.48f, 1.0f},  // city
        {0.78f, 0.84f, 0.90f, 1.0f},  // snow
        {0.40f, 0.26f, 0.22f, 1.0f},  // lava rock
    };
    const engine::Color c = base[(theme - 1 + MapScene::ThemeCount) % MapScene::ThemeCount];
    const float shade = 1.0f - 0.06f * static_cast<float>(entry - 1);
    return {c.r * shade, c.g * shade, c.b * shade, 1.0f};
}

engine::ShapeRenderer* AddShape(engine::GameObject* object, engine::ShapeKind kind, float sx, float sz,
                                const engine::Color& colour) {
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->SetShape(kind);
    shape->SetSize({sx, sz});
    shape->SetColor(colour);
    // Set in this helper so that every map shape gets it; a shape added without it could cover
    // units.
    shape->SetSortingOrder(MapScene::GroundSortingOrder);
    return shape;
}

// A small mark towards the object's local +z, so the turn of the block or obstacle shows.
void AddHeadingMark(engine::GameObject* object, float distance, float size, const engine::Color& colour) {
    engine::GameObject* mark = engine::Scene::CreateGameObject("Heading", object->transform());
    mark->transform()->SetLocalPosition({0.0f, 0.0f, distance});
    AddShape(mark, engine::ShapeKind::Triangle, size, size, colour);
}

engine::GameObject* BuildBlock(int theme, int entry) {
    const std::string name = engine::Format::String("MAP_T{0}_{1}_Fake", theme, entry);
    engine::GameObject* block = engine::Scene::CreateGameObject(name);
    const engine::Color colour = ThemeColor(theme, entry);
    // Half a unit short of the block edge, so a thin gap shows between blocks placed side by side.
    AddShape(block, engine::ShapeKind::Box, S - 0.5f, S - 0.5f, colour);
    AddHeadingMark(block, S * 0.4f, 6.0f, {colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1.0f});
    return block;
}

template <class Trigger>
void AddTrigger(engine::Transform* parent, const char* prefix, MapSideType side, float span) {
    // Indexed by the enum's numeric value, so the order must match MapSideType.
    static const char* names[] = {"None", "Left", "Right", "Up", "Down"};
    engine::GameObject* object =
        engine::Scene::CreateGameObject(std::string(prefix) + names[static_cast<int>(side)], parent);
    object->AddComponent<Trigger>()->MapSideType = side;
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Left and Right are walls thin in x and long in z; Up and Down are the reverse. With span 3S,
    // Left measures 2 x 10 x 3S.
    const bool across = side == MapSideType::Left || side == MapSideType::Right;
    box->SetSize(across ? engine::float3(MapScene::TriggerThickness, MapScene::TriggerHeight, span)
                        : engine::float3(span, MapScene::TriggerHeight, MapScene::TriggerThickness));
}

}  // namespace

void MapScene::RegisterBlockTemplates() {
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        for (int entry = 1; entry <= EntryCount; ++entry) {
            const std::string name = engine::Format::String("MAP_T{0}_{1}_Fake", theme, entry);
            // Theme and entry are captured by value, since the factory runs after both loops are
            // over.
            engine::Resources::RegisterPrefab(engine::Format::String(GameMapManager::BlockPathFormat, name),
                                              [theme, entry] { return BuildBlock(theme, entry); });
        }
    }
}

GameMapManager* MapScene::Build(engine::Transform* parent) {
    RegisterBlockTemplates();
    engine::Scene::BeginConstruction();
    engine::GameObject* root = engine::Scene::CreateGameObject("GameMapManager", parent);
    GameMapManager* map = root->AddComponent<GameMapManager>();

    for (int i = 0; i < NavSurfaceCount; ++i) {
        engine::GameObject* surface = engine::Scene::CreateGameObject("NavSurface_" + std::to_string(i), root->transform());
        // Half of three blocks, so a surface covers 3S each way, the same length as the block
        // triggers below.
        surface->AddComponent<MapNavSurface>()->HalfExtent = 1.5f * S;
    }
    // Only the sizes are set here; no trigger is given a position. The obstacle triggers span two
    // blocks, the block triggers three.
    for (MapSideType side : {MapSideType::Left, MapSideType::Right, MapSideType::Up, MapSideType::Down}) {
        AddTrigger<MapSideTrigger>(root->transform(), "MapSideTrigger_", side, 3.0f * S);
        AddTrigger<MapObstacleSideTrigger>(root->transform(), "ObstacleSideTrigger_", side, 2.0f * S);
    }

    engine::GameObject* props = engine::Scene::CreateGameObject("HardThemeProps", root->transform());
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* prop = engine::Scene::CreateGameObject("HardThemeProp_" + std::to_string(i), props->transform());
        // The index picks a corner: even is left and odd is right, 0 and 1 are at negative z, 2
        // and 3 at positive z. Prop 1 stands at {0.3S, 0, -0.3S}.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 0.3f * S;
        const float z = (i < 2 ? -1.0f : 1.0f) * 0.3f * S;
        prop->transform()->SetLocalPosition({x, 0.0f, z});
        AddShape(prop, engine::ShapeKind::Ring, 5.0f, 5.0f, {0.85f, 0.2f, 0.15f, 1.0f});
        prop->SetActive(false);
        map->GoHardThemeProps.push_back(prop);
    }

    engine::GameObject* obstacles = engine::Scene::CreateGameObject("Obstacles", root->transform());
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        for (int entry = 1; entry <= EntryCount; ++entry) {
            const std::string name = engine::Format::String("MAP_T{0}_{1}_Render", theme, entry);
            engine::GameObject* obstacle = engine::Scene::CreateGameObject(name, obstacles->transform());
            const engine::Color ground = ThemeColor(theme, entry);
            const engine::Color dark{ground.r * 0.45f, ground.g * 0.45f, ground.b * 0.45f, 1.0f};
            AddShape(obstacle, engine::ShapeKind::Box, ObstacleSize, ObstacleSize, dark);
            // Centred at 14 x 0.5 + 1.5 = 8.5, beyond the square's edge at 7. The mark has the
            // square's own colour and would not stand out inside it.
            AddHeadingMark(obstacle, ObstacleSize * 0.5f + 1.5f, 3.0f, dark);
            obstacle->SetActive(false);
            // The pool is filled theme by theme, so an obstacle's index is (theme - 1) x 4 + entry
            // - 1; theme 2, entry 3 is at 6. Swapping the loops would change that.
            map->ObstaclesPool.push_back(obstacle);
        }
    }
    engine::Scene::EndConstruction();
    return map;
}
