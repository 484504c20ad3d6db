/*
 * Gives each distinct set of type ids a small index that leads back to its sorted list. The map
 * and the vector of lists grow together under one mutex, so an id is its list's position.
 */
#include "engine/ecs/TypeSets.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct Registry {
    std::mutex Mutex;
    std::map<std::vector<int>, int> Ids;
    std::vector<std::vector<int>> Lists;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

int TypeSets::Register(std::vector<int> typeIds) {
    // One key per set: {7, 3, 7} and {3, 7} both become {3, 7}.
    std::sort(typeIds.begin(), typeIds.end());
    typeIds.erase(std::unique(typeIds.begin(), typeIds.end()), typeIds.end());
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.Mutex);
    const auto [it, added] = r.Ids.emplace(typeIds, static_cast<int>(r.Lists.size()));
    if (added) r.Lists.push_back(std::move(typeIds));
    return it->second;
}

// Returns a copy, since a later Register may reallocate Lists once the lock is released; an
// unknown id throws.
std::vector<int> TypeSets::Types(int setId) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.Mutex);
    return r.Lists.at(static_cast<size_t>(setId));
}

int TypeSets::PositionOf(int setId, int typeId) {
    const std::vector<int> types = Types(setId);
    const auto it = std::lower_bound(types.begin(), types.end(), typeId);
    // In {3, 7}, type 7 gives 1, while 5 stops at 7, fails the equality test and gives -1.
    return it != types.end() && *it == typeId ? static_cast<int>(it - types.begin()) : -1;
}

}  // namespace engine
