#pragma once
// The endless ground of a stage: square blocks on an integer grid, a 3 x 3 window of them around the
// player's block and a 2 x 2 window of four large obstacles, each moved one cell when the player
// enters one of its side triggers. Which template stands on a cell and how it is turned follows from
// the cell (its slot and column), so a cell looks the same whenever it is visited, and the layout
// of every visited cell is kept for the battle-resume record, from which a continued stage is
// rebuilt exactly. Blocks leaving the window wait in pools by name for reuse. The shown navigation
// surface is the walkable area the stage loop, the drops and the player unit move on; it follows
// the window, and enemies left outside it are removed.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "framework/MonoSingletonDontDestory.h"
#include "playerdata/StageRunRecord.h"

namespace engine {
class GameObject;
class PrefabAsset;
}  // namespace engine
class MapNavSurface;
class MapObstacleSideTrigger;
class MapSideTrigger;
enum class MapSideType : int;

class GameMapManager : public MonoSingletonDontDestory<GameMapManager> {
public:
    static constexpr const char* BlockPathFormat = "Prefabs/MapUnits/TempFolder/GroundOnly/{0}";
    static constexpr const char* PlayerTag = "Player";
    static constexpr int SlotCount = 4;
    static constexpr float BlockLoadSeconds = 0.08f;
    // y rotations in degrees by slot and column, for blocks and obstacles alike.
    static constexpr float ObstacleRotationTable[SlotCount][SlotCount] = {
        {0.0f, 180.0f, 90.0f, 270.0f},
        {0.0f, 90.0f, 270.0f, 180.0f},
        {0.0f, 270.0f, 90.0f, 180.0f},
        {0.0f, 180.0f, 270.0f, 90.0f},
    };

    engine::WaitForSecondsRealtime BlockLoadWait{BlockLoadSeconds};
    std::vector<engine::GameObject*> GoHardThemeProps;
    std::map<std::string, const engine::PrefabAsset*> LoadedMapBlockResDict;
    std::map<std::string, std::vector<engine::GameObject*>> PooledMapBlockDict;
    std::map<MapBlockCoord, engine::GameObject*> ActiveMapBlockDict;
    // Shared with the battle-resume record that continued this stage or captured it.
    std::shared_ptr<MapBlockDataMap> SavedMapBlockDataDict = std::make_shared<MapBlockDataMap>();
    std::deque<MapNavSurface*> NavSurfaceQueue;
    std::vector<MapSideTrigger*> MapSideTriggerList;
    int CurrHorizontalBlock = 0;
    int CurrVerticalBlock = 0;
    int CurrHorizontalObstacle = 0;
    int CurrVerticalObstacle = 0;
    std::vector<MapObstacleSideTrigger*> ObstacleSideTriggerList;
    std::vector<std::string> MapBlockNameList;
    std::array<engine::GameObject*, SlotCount> ActiveObstacles{};
    // Every obstacle object of the scene; the stage's four are found by name.
    std::vector<engine::GameObject*> ObstaclesPool;

    void Awake() override;
    void OnDestroy() override;

    // Builds the map of the stage around block (0, 0), or around the cells and layout of the
    // battle-resume record; onLoadComplete runs once the blocks stand.
    void BuildStageMap(int stageIndex, bool isSavedBattle, std::function<void()> onLoadComplete);
    void OnMapSideEntered(MapSideType side);
    void OnObstacleSideEntered(MapSideType side);

    // Slot (which of the four templates) and column (which of its four turns) of a cell.
    static void GetSlotAndColumn(int x, int z, int& slot, int& column);
    // The walkable point nearest to the position on the shown surface; false without one.
    bool SampleWalkable(const engine::float3& position, engine::float3& nearest) const;

    void RefreshMapBlocks();
    void AssignMapBlockData(int x, int z);
    void PlaceObstacles();
    void RefreshMapSideTriggers();
    void RefreshObstacleTriggers();
    void AdvanceNavSurface();

private:
    engine::Routine BuildRoutine(int stageIndex, bool isSavedBattle, std::function<void()> onLoadComplete);
    engine::Routine LoadMapBlocksRoutine(int stageIndex);
    engine::Routine LoadMapBlockResRoutine(std::string name, bool withInstantiate);
    engine::Routine UnloadMapBlocksRoutine();
    engine::Routine PickObstaclesRoutine(int stageIndex);
    void ApplyResumedCells(const StageRunRecord& record);
    void PoolBlock(engine::GameObject* block);
    engine::GameObject* TakeBlock(const std::string& name);
    static engine::float3 CellCentre(int x, int z);
    static bool Step(MapSideType side, int& x, int& z);

    engine::RoutineHandle buildHandle_;
    engine::RoutineHandle obstacleHandle_;
    bool ownsWalkableQuery_ = false;
};
