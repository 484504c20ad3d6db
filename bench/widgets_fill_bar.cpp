// Rebuilding the mesh of a nine-sliced fill bar whose fill changes every frame, as HP and
// experience bars do, and the heap allocations a rebuild makes once the mesh has its size
// (expected: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UIBuilder.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Replacing the global operators counts every allocation; GCC cannot tell that the replaced new and
// delete pair up and warns where it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void BM_FillBarRebuild(benchmark::State& state) {
    engine::Engine::Instance().ResetState();
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    engine::RectTransform* rt = engine::UIBuilder::Rect("HpBar", canvas->transform(), {0, 0}, {800, 40});
    rt->SetPosition({540, 1580, 0});
    auto* bar = rt->gameObject()->AddComponent<SlicedFilledImage>();
    bar->SetSprite(engine::SpriteFactory::Frame(32, 8, engine::Colors::White, engine::Colors::Green, "frame"));
    bar->shearX = static_cast<float>(state.range(0));
    bar->GetMesh();  // the mesh reaches its full size once
    float fill = 0.0f;
    const long before = allocations.load();
    for (auto _ : state) {
        fill = fill >= 1.0f ? 0.01f : fill + 0.01f;
        bar->SetFillAmount(fill);
        benchmark::DoNotOptimize(bar->GetMesh().currentVertCount());
    }
    state.counters["allocs/rebuild"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    engine::Engine::Instance().ResetState();
}
BENCHMARK(BM_FillBarRebuild)->Arg(0)->Arg(20);

}  // namespace
