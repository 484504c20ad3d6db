/*
 * Keeps a finite set of ground blocks, obstacles and navigation surfaces under a player who can
 * walk without end, by moving them between cells of an integer grid. A stage build starts two
 * routines: one loads templates, restores or creates the layout and fills the block window, the
 * other picks and places the obstacles. After that the side-entered handlers drive the map: they
 * step a pair of current-cell counters, and the refresh methods derive positions from them, so the
 * counters have to change first. Blocks and obstacles have separate counters and move
 * independently.
 */
#include "flow/GameMapManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NavMesh.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/MapNavSurface.h"
#include "flow/MapObstacleSideTrigger.h"
#include "flow/MapSideTrigger.h"
#include "flow/MapSideType.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataEnums.h"

namespace {

constexpr const char* kTag = "GameMapManager";
constexpr float S = GameTuningConstants::MapBlockSize;
constexpr float E = GameTuningConstants::MapSideTriggerOffset;

GameDataManager* Data() { return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr; }

}  // namespace

void GameMapManager::Awake() {
    MonoSingletonDontDestory<GameMapManager>::Awake();
    MapSideTriggerList = GetComponentsInChildren<MapSideTrigger>(true);
    ObstacleSideTriggerList = GetComponentsInChildren<MapObstacleSideTrigger>(true);
    NavSurfaceQueue.clear();
    // The first surface found is shown and the later ones are hidden, which sets up the rule the
    // other methods rely on: the front of the queue is the shown surface.
    for (MapNavSurface* surface : GetComponentsInChildren<MapNavSurface>(true)) {
        surface->gameObject()->SetActive(NavSurfaceQueue.empty());
        NavSurfaceQueue.push_back(surface);
    }
    // The query captures this, so only the registered instance installs it. The flag keeps a
    // second manager from resetting the first one's query when it is destroyed.
    if (Instance() == this) {
        engine::NavMesh::SetWalkableQuery(
            [this](const engine::float3& position, engine::float3& nearest) { return SampleWalkable(position, nearest); });
        ownsWalkableQuery_ = true;
    }
}

void GameMapManager::OnDestroy() {
    if (ownsWalkableQuery_) engine::NavMesh::Reset();
    ownsWalkableQuery_ = false;
    MonoSingletonDontDestory<GameMapManager>::OnDestroy();
}

// On false nearest is left unwritten, so the result has to be checked before it is read.
bool GameMapManager::SampleWalkable(const engine::float3& position, engine::float3& nearest) const {
    if (NavSurfaceQueue.empty()) return false;
    const MapNavSurface* surface = NavSurfaceQueue.front();
    if (surface == nullptr || !surface->gameObject()->activeInHierarchy()) return false;
    nearest = surface->NearestPoint(position);
    return true;
}

// --- grid

void GameMapManager::GetSlotAndColumn(int x, int z, int& slot, int& column) {
    // The remainder of a negative odd number is -1, so parity is tested against 0 and not against
    // 1. The slot depends on the two parities alone, which gives the four cells of any 2 x 2
    // square four different slots.
    const int a = x % 2;
    const int b = z % 2;
    if (a == 0 && b == 0) {
        slot = 3;
    } else if (b == 0) {
        slot = 2;
    } else if (a == 0) {
        slot = 1;
    } else {
        slot = 0;
    }
    // Taking off |a| and |b| makes the division round down for negative odd cells too: -3 gives
    // -2, where plain division gives -1. The sum can still be negative and is wrapped into 0..3:
    // cell (-3, 0) has slot 2 and sum -2, so column 2.
    column = ((z - std::abs(b)) / 2 + (x - std::abs(a)) / 2) % 4;
    if (column < 0) column += 4;
}

engine::float3 GameMapManager::CellCentre(int x, int z) {
    return {S * static_cast<float>(x), 0.0f, S * static_cast<float>(z)};
}

bool GameMapManager::Step(MapSideType side, int& x, int& z) {
    switch (side) {
        case MapSideType::Left: --x; return true;
        case MapSideType::Right: ++x; return true;
        case MapSideType::Up: ++z; return true;
        case MapSideType::Down: --z; return true;
        default: return false;
    }
}

// --- building a stage's map

void GameMapManager::BuildStageMap(int stageIndex, bool isSavedBattle, std::function<void()> onLoadComplete) {
    const GameDataManager* data = Data();
    const StageRunRecord* record = data != nullptr ? data->BattleRecord.get() : nullptr;
    if (isSavedBattle && record == nullptr) isSavedBattle = false;
    // Zeroed before the record is applied, because ApplyResumedCells can return without setting a
    // cell; the map is then built around (0, 0).
    CurrHorizontalBlock = CurrVerticalBlock = CurrHorizontalObstacle = CurrVerticalObstacle = 0;
    if (isSavedBattle) ApplyResumedCells(*record);

    const GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
    const bool hard = main != nullptr && main->CurrDifficulty == static_cast<int>(DifficultyType::Hard);
    for (engine::GameObject* prop : GoHardThemeProps) {
        if (prop != nullptr) prop->SetActive(hard);
    }

    // Two builds side by side would fill the same dictionaries and obstacle slots, so earlier
    // routines are stopped first. onLoadComplete goes to the block routine alone and does not wait
    // for the obstacles.
    StopRoutine(buildHandle_);
    StopRoutine(obstacleHandle_);
    buildHandle_ = StartRoutine(BuildRoutine(stageIndex, isSavedBattle, std::move(onLoadComplete)));
    obstacleHandle_ = StartRoutine(PickObstaclesRoutine(stageIndex));
}

// A record taken before the map was part of it has no layout: the window is then built afresh around
// the block and obstacle cells the saved position lies in, so the player still stands inside it.
void GameMapManager::ApplyResumedCells(const StageRunRecord& record) {
    if (record.MapBlockDataDict && !record.MapBlockDataDict->empty()) {
        CurrHorizontalBlock = record.HorizontalBlock;
        CurrVerticalBlock = record.VerticalBlock;
        CurrHorizontalObstacle = record.HorizontalObstacle;
        CurrVerticalObstacle = record.VerticalObstacle;
        return;
    }
    const engine::float3 p = record.PlayerPosition;
    // Such values give no usable cell when rounded to int, so the counters stay at 0.
    if (!std::isfinite(p.x) || !std::isfinite(p.z) || std::abs(p.x) > 1e6f || std::abs(p.z) > 1e6f) return;
    // The block is the nearest cell centre; the obstacle counters name the higher column and the
    // lower row of a 2 x 2 window. For p.x = p.z = 1.3 * S the block is (1, 1) and the obstacle
    // counters are lround(1.8) = 2 and lround(0.8) = 1, so columns 1 to 2 and rows 1 to 2 enclose
    // the position.
    CurrHorizontalBlock = static_cast<int>(std::lround(p.x / S));
    CurrVerticalBlock = static_cast<int>(std::lround(p.z / S));
    CurrHorizontalObstacle = static_cast<int>(std::lround(p.x / S + 0.5f));
    CurrVerticalObstacle = static_cast<int>(std::lround(p.z / S - 0.5f));
}

engine::Routine GameMapManager::BuildRoutine(int stageIndex, bool isSavedBattle, std::function<void()> onLoadComplete) {
    co_await LoadMapBlocksRoutine(stageIndex);
    // Comes after loading, which installs an empty dictionary, and before RefreshMapBlocks, which
    // would otherwise compute new entries. The record is fetched again because the routine was
    // suspended in between. From here on both share one dictionary, so newly visited cells reach
    // the record too.
    if (isSavedBattle) {
        const GameDataManager* data = Data();
        const StageRunRecord* record = data != nullptr ? data->BattleRecord.get() : nullptr;
        if (record != nullptr && record->MapBlockDataDict) SavedMapBlockDataDict = record->MapBlockDataDict;
    }
    RefreshMapBlocks();
    AdvanceNavSurface();
    RefreshMapSideTriggers();
    if (onLoadComplete) onLoadComplete();
}

engine::Routine GameMapManager::LoadMapBlocksRoutine(int stageIndex) {
    const GameDataManager* data = Data();
    MapBlockNameList = data != nullptr ? data->GetInitialMapBlockNameList(stageIndex) : std::vector<std::string>{};
    if (MapBlockNameList.size() < SlotCount) {
        engine::Log::Warning(kTag, engine::Format::String("stage {0} names {1} of the four map blocks; cells of the "
                                                          "others stay empty",
                                                          stageIndex, static_cast<int>(MapBlockNameList.size())));
    }
    // Needs MapBlockNameList to be set already, because unloading keeps the pools whose names are
    // in the new list.
    co_await UnloadMapBlocksRoutine();
    // A new dictionary, not a cleared one: the record that shared the old one keeps its layout.
    SavedMapBlockDataDict = std::make_shared<MapBlockDataMap>();
    const std::vector<std::string> names = MapBlockNameList;
    for (const std::string& name : names) {
        auto loaded = LoadedMapBlockResDict.find(name);
        // Templates stay cached across stages. A null entry is left by a failed load and is tried
        // again here.
        if (loaded == LoadedMapBlockResDict.end() || loaded->second == nullptr) {
            co_await LoadMapBlockResRoutine(name, true);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine GameMapManager::LoadMapBlockResRoutine(std::string name, bool withInstantiate) {
    const engine::PrefabAsset*& slot = LoadedMapBlockResDict[name];
    if (slot == nullptr) slot = engine::Resources::Load(engine::Format::String(BlockPathFormat, name));
    const engine::PrefabAsset* prefab = slot;
    if (prefab == nullptr) {
        engine::Log::Warning(kTag, "no map block template \"" + name + "\"; cells that need it stay empty");
    } else if (withInstantiate) {
        engine::GameObject* copy = engine::Scene::Instantiate(prefab, transform());
        if (copy != nullptr) {
            copy->transform()->SetPosition(engine::float3(0.0f));
            copy->transform()->SetEulerAngles(engine::float3(0.0f));
            // PoolBlock files a block under its object name, so the copy must carry the template
            // name to return to this pool.
            copy->SetName(name);
            copy->SetActive(false);
            PooledMapBlockDict[name].push_back(copy);
        }
    }
    co_await BlockLoadWait;
}

engine::Routine GameMapManager::UnloadMapBlocksRoutine() {
    // Active blocks are pooled first, so the loop below sorts them as well: names of the new stage
    // are kept for reuse, the others are destroyed.
    for (auto& [cell, block] : ActiveMapBlockDict) PoolBlock(block);
    ActiveMapBlockDict.clear();
    std::vector<std::string> dropped;
    for (auto& [name, blocks] : PooledMapBlockDict) {
        if (std::find(MapBlockNameList.begin(), MapBlockNameList.end(), name) != MapBlockNameList.end()) continue;
        for (engine::GameObject* block : blocks) {
            if (block != nullptr) engine::Scene::Destroy(block);
        }
        // Emptied before the wait, so that TakeBlock cannot hand out a destroyed block. The entry
        // itself is erased later, since erasing it here would invalidate the loop's iterator.
        blocks.clear();
        dropped.push_back(name);
    }
    co_await BlockLoadWait;
    for (const std::string& name : dropped) {
        if (!name.empty()) PooledMapBlockDict.erase(name);
    }
    co_await engine::NextFrame{};
}

engine::Routine GameMapManager::PickObstaclesRoutine(int stageIndex) {
    for (engine::GameObject* obstacle : ActiveObstacles) {
        if (obstacle != nullptr) obstacle->SetActive(false);
    }
    const GameDataManager* data = Data();
    const std::vector<std::string> names =
        data != nullptr ? data->GetInitialMapObstacleNameList(stageIndex) : std::vector<std::string>{};
    // The index is the slot from GetSlotAndColumn, so the order of the names decides which cells
    // an obstacle stands on. A slot without a name or a match stays null, and PlaceObstacles
    // passes over it.
    for (size_t i = 0; i < ActiveObstacles.size(); ++i) {
        ActiveObstacles[i] = nullptr;
        if (i >= names.size()) continue;
        for (engine::GameObject* candidate : ObstaclesPool) {
            if (candidate != nullptr && candidate->name() == names[i]) {
                ActiveObstacles[i] = candidate;
                break;
            }
        }
        if (ActiveObstacles[i] == nullptr) engine::Log::Warning(kTag, "no obstacle \"" + names[i] + "\" in the scene");
    }
    co_await engine::NextFrame{};
    PlaceObstacles();
    RefreshObstacleTriggers();
}

// --- the block window

void GameMapManager::PoolBlock(engine::GameObject* block) {
    if (block == nullptr) return;
    block->SetActive(false);
    std::vector<engine::GameObject*>& pool = PooledMapBlockDict[block->name()];
    // A block listed twice could be handed to two cells, and the second would pull it away from
    // the first.
    if (std::find(pool.begin(), pool.end(), block) == pool.end()) pool.push_back(block);
}

// A taken block leaves its pool and belongs to one cell until PoolBlock returns it. An empty pool
// is normal: the window around (0, 0) has slot 0 on all four corners, so that template is needed
// four times.
engine::GameObject* GameMapManager::TakeBlock(const std::string& name) {
    auto pool = PooledMapBlockDict.find(name);
    if (pool != PooledMapBlockDict.end() && !pool->second.empty()) {
        engine::GameObject* block = pool->second.front();
        pool->second.erase(pool->second.begin());
        return block;
    }
    auto loaded = LoadedMapBlockResDict.find(name);
    if (loaded == LoadedMapBlockResDict.end() || loaded->second == nullptr) return nullptr;
    engine::GameObject* block = engine::Scene::Instantiate(loaded->second, transform());
    if (block != nullptr) block->SetName(name);
    return block;
}

void GameMapManager::RefreshMapBlocks() {
    const int h = CurrHorizontalBlock;
    const int v = CurrVerticalBlock;
    // Going from h = 0 to h = 1 pools the three blocks at x = -1 and fills the three cells at x =
    // 2; the six between are left alone.
    for (auto it = ActiveMapBlockDict.begin(); it != ActiveMapBlockDict.end();) {
        const auto [x, z] = it->first;
        if (x < h - 1 || x > h + 1 || z < v - 1 || z > v + 1) {
            PoolBlock(it->second);
            it = ActiveMapBlockDict.erase(it);
        } else {
            ++it;
        }
    }
    for (int x = h - 1; x <= h + 1; ++x) {
        for (int z = v - 1; z <= v + 1; ++z) {
            const MapBlockCoord cell{x, z};
            if (ActiveMapBlockDict.contains(cell)) continue;
            // A stored entry wins over a computed one, so a resumed layout keeps its names and
            // angles. A cell that gets no entry or no block is not marked active and is tried
            // again on the next refresh.
            if (!SavedMapBlockDataDict->contains(cell)) AssignMapBlockData(x, z);
            auto layout = SavedMapBlockDataDict->find(cell);
            if (layout == SavedMapBlockDataDict->end()) continue;
            engine::GameObject* block = TakeBlock(layout->second.Name);
            if (block == nullptr) continue;
            block->transform()->SetPosition(CellCentre(x, z));
            block->transform()->SetEulerAngles(engine::float3(0.0f, layout->second.Angle, 0.0f));
            block->SetActive(true);
            ActiveMapBlockDict[cell] = block;
        }
    }
}

void GameMapManager::AssignMapBlockData(int x, int z) {
    int slot = 0;
    int column = 0;
    // Cell (3, 2) has slot 2 and column 1 + 1 = 2, so it takes the third name and
    // ObstacleRotationTable[2][2], 90 degrees.
    GetSlotAndColumn(x, z, slot, column);
    if (slot >= static_cast<int>(MapBlockNameList.size()) || MapBlockNameList[static_cast<size_t>(slot)].empty()) {
        engine::Log::Debug(kTag, engine::Format::String("no block name for slot {0}; cell ({1}, {2}) stays empty", slot, x, z));
        return;
    }
    (*SavedMapBlockDataDict)[{x, z}] =
        MapBlockEntry{MapBlockNameList[static_cast<size_t>(slot)], ObstacleRotationTable[slot][column]};
}

void GameMapManager::PlaceObstacles() {
    const int h = CurrHorizontalObstacle;
    const int v = CurrVerticalObstacle;
    // These four cells cover each slot once, so no obstacle is wanted in two places. When h goes
    // from 0 to 1, the two obstacles at x = 0 keep their pose and the two at x = -1 jump to x = 1
    // with the next column's rotation.
    for (int x = h - 1; x <= h; ++x) {
        for (int z = v; z <= v + 1; ++z) {
            int slot = 0;
            int column = 0;
            GetSlotAndColumn(x, z, slot, column);
            engine::GameObject* obstacle = ActiveObstacles[static_cast<size_t>(slot)];
            if (obstacle == nullptr) continue;
            obstacle->transform()->SetPosition(CellCentre(x, z));
            obstacle->transform()->SetEulerAngles(engine::float3(0.0f, ObstacleRotationTable[slot][column], 0.0f));
            obstacle->SetActive(true);
        }
    }
}

// Each trigger sits E past the centre of the neighbouring block. Entering Right at S + E from
// block 0 moves Left to -E, a distance of S + 2E behind, so a player who turns round there does
// not flip the window back at once.
void GameMapManager::RefreshMapSideTriggers() {
    const float x = S * static_cast<float>(CurrHorizontalBlock);
    const float z = S * static_cast<float>(CurrVerticalBlock);
    for (MapSideTrigger* trigger : MapSideTriggerList) {
        if (trigger == nullptr) continue;
        engine::float3 p{0.0f};
        switch (trigger->MapSideType) {
            case MapSideType::Left: p = {x - (S + E), 0.0f, z}; break;
            case MapSideType::Right: p = {x + S + E, 0.0f, z}; break;
            case MapSideType::Up: p = {x, 0.0f, z + S + E}; break;
            case MapSideType::Down: p = {x, 0.0f, z - (S + E)}; break;
            default: break;
        }
        trigger->transform()->SetPosition(p);
    }
}

// Each trigger lies E + 1 beyond the outer obstacle centres, which are S * (cx - 1) and S * cx in
// x, S * cz and S * (cz + 1) in z. With cx = 0 Right is at E + 1; the step it causes puts Left at
// -(E + 1), again behind the player.
void GameMapManager::RefreshObstacleTriggers() {
    const float cx = static_cast<float>(CurrHorizontalObstacle);
    const float cz = static_cast<float>(CurrVerticalObstacle);
    for (MapObstacleSideTrigger* trigger : ObstacleSideTriggerList) {
        if (trigger == nullptr) continue;
        engine::float3 p{0.0f};
        switch (trigger->MapSideType) {
            case MapSideType::Left: p = {S * cx - (S + E + 1.0f), 0.0f, S * (cz + 0.5f)}; break;
            case MapSideType::Right: p = {S * cx + E + 1.0f, 0.0f, S * (cz + 0.5f)}; break;
            case MapSideType::Up: p = {S * (cx - 0.5f), 0.0f, S * cz + S + E + 1.0f}; break;
            case MapSideType::Down: p = {S * (cx - 0.5f), 0.0f, S * cz - (E + 1.0f)}; break;
            default: break;
        }
        trigger->transform()->SetPosition(p);
    }
}

void GameMapManager::OnMapSideEntered(MapSideType side) {
    if (!Step(side, CurrHorizontalBlock, CurrVerticalBlock)) return;
    RefreshMapBlocks();
    AdvanceNavSurface();
    RefreshMapSideTriggers();
}

void GameMapManager::OnObstacleSideEntered(MapSideType side) {
    if (!Step(side, CurrHorizontalObstacle, CurrVerticalObstacle)) return;
    PlaceObstacles();
    RefreshObstacleTriggers();
}

void GameMapManager::AdvanceNavSurface() {
    // A single surface has no partner to swap with, so it keeps its place and no enemies are
    // removed.
    if (NavSurfaceQueue.size() < 2) return;
    MapNavSurface* old = NavSurfaceQueue.front();
    NavSurfaceQueue.pop_front();
    MapNavSurface* next = NavSurfaceQueue.front();
    const engine::float3 centre = CellCentre(CurrHorizontalBlock, CurrVerticalBlock);
    // Moved while still hidden, so it appears already in place.
    if (next != nullptr) next->transform()->SetPosition(centre);
    const DotsSystemManager* dots = DotsSystemManager::HasInstance() ? DotsSystemManager::Instance() : nullptr;
    if (dots != nullptr && dots->EnemySpawnSystem != nullptr) {
        // The bounds reach S from the centre, less than the 1.5 * S of the block window. For block
        // (2, -1) they are S to 3S in x and -2S to 0 in z.
        dots->EnemySpawnSystem->DestroyAllEnemiesOnHiddenArea(centre.x - S, centre.x + S, centre.z - S, centre.z + S);
    }
    if (next != nullptr) next->gameObject()->SetActive(true);
    // The new surface is shown before the old one is hidden, and equal pointers are left alone, as
    // hiding would undo the line above. The old one then goes to the back, so the surfaces take
    // turns.
    if (old != nullptr && old != next) old->gameObject()->SetActive(false);
    NavSurfaceQueue.push_back(old);
}
