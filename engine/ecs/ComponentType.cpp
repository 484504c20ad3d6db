/*
 * Keeps the process-wide table of component types: registration appends under a lock and hands out
 * the next id, while Get reads an atomic pointer without taking that lock.
 */
#include "engine/ecs/ComponentType.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace engine {

namespace {
struct Registry {
    std::mutex Mutex;
    std::array<std::atomic<const ComponentTypeInfo*>, ComponentTypes::MaxTypes> Infos{};
    std::atomic<int> Count{0};
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

int ComponentTypes::Register(ComponentTypeInfo info) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.Mutex);
    const int id = r.Count.load();
    if (id >= MaxTypes) {
        std::fprintf(stderr, "too many component types\n");
        std::abort();
    }
    info.Id = id;
    // The pointer is stored before Count rises, so an id below Count has its info in place. Infos
    // are not freed, so references from Get stay valid.
    r.Infos[static_cast<size_t>(id)].store(new ComponentTypeInfo(std::move(info)));
    r.Count.store(id + 1);
    return id;
}

const ComponentTypeInfo& ComponentTypes::Get(int id) {
    return *TheRegistry().Infos[static_cast<size_t>(id)].load(std::memory_order_acquire);
}

int ComponentTypes::Count() { return TheRegistry().Count.load(); }

uint64_t ComponentTypes::HashName(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace engine
