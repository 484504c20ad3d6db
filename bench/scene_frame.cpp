// The scene's per-frame walk (Start, FixedUpdate, Update, LateUpdate) over a tree of objects with a
// component each, a tenth of them under switched-off parents, beside the same active components
// called through a plain vector of pointers. Run with --benchmark_enable_random_interleaving so
// both sides of a pair see the same machine.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

constexpr int kDepth = 6;

class Ticker : public Component {
public:
    void FixedUpdate() override { ++fixedTicks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++lateTicks; }
    int fixedTicks = 0;
    int ticks = 0;
    int lateTicks = 0;
};

// The smallest branching that fits `count` objects in kDepth levels.
int BranchingFor(int count) {
    for (int b = 2;; ++b) {
        long long levelSize = 1;
        long long total = 0;
        for (int level = 0; level < kDepth; ++level, levelSize *= b) total += levelSize;
        if (total >= count) return b;
    }
}

struct SceneTree {
    std::vector<GameObject*> objects;  // breadth first: the parent of i is (i - 1) / branching
    std::vector<Ticker*> active;       // in scene order
};

// Switches off small subtrees, spread over the tree, until a tenth of the objects are inactive.
SceneTree BuildTree(int count) {
    Scene::Clear();
    const int b = BranchingFor(count);
    SceneTree tree;
    std::vector<int> depth(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        Transform* parent = i == 0 ? nullptr : tree.objects[static_cast<std::size_t>((i - 1) / b)]->transform();
        if (i > 0) depth[static_cast<std::size_t>(i)] = depth[static_cast<std::size_t>((i - 1) / b)] + 1;
        GameObject* o = Scene::CreateGameObject("o", parent);
        o->AddComponent<Ticker>();
        tree.objects.push_back(o);
    }
    auto inactiveCount = [&] {
        int n = 0;
        for (GameObject* o : tree.objects) n += o->activeInHierarchy() ? 0 : 1;
        return n;
    };
    // Deep subtrees (an object four levels down and its children), spread over the tree.
    const int stride = 7;
    for (int i = 0; i < count && inactiveCount() < count / 10; i += stride) {
        GameObject* o = tree.objects[static_cast<std::size_t>(i)];
        if (depth[static_cast<std::size_t>(i)] == kDepth - 2 && o->activeInHierarchy()) o->SetActive(false);
    }
    for (GameObject* o : tree.objects)
        if (o->activeInHierarchy()) tree.active.push_back(o->GetComponent<Ticker>());
    Scene::RunStartPhase();
    return tree;
}

}  // namespace

static void BM_SceneUpdate(benchmark::State& state) {
    SceneTree tree = BuildTree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Scene::RunStartPhase();
        Scene::RunFixedUpdate();
        Scene::RunUpdate();
        Scene::RunLateUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["active"] = static_cast<double>(tree.active.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(tree.active.size()));
    Scene::Clear();
}
BENCHMARK(BM_SceneUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_PlainVirtualUpdate(benchmark::State& state) {
    SceneTree tree = BuildTree(static_cast<int>(state.range(0)));
    std::vector<Component*> active(tree.active.begin(), tree.active.end());
    for (auto _ : state) {
        for (Component* c : active) c->FixedUpdate();
        for (Component* c : active) c->Update();
        for (Component* c : active) c->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["active"] = static_cast<double>(active.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(active.size()));
    Scene::Clear();
}
BENCHMARK(BM_PlainVirtualUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
