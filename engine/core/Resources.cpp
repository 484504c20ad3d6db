/*
 * Keeps two process-wide tables, prefabs by path and shared assets by type and path, each created
 * on first use and emptied by Clear.
 */
#include "engine/core/Resources.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::unique_ptr<PrefabAsset>>& Prefabs() {
    static std::unordered_map<std::string, std::unique_ptr<PrefabAsset>> prefabs;
    return prefabs;
}

}  // namespace

void Resources::RegisterPrefab(const std::string& path, PrefabAsset::Factory factory) {
    // Registering a path again destroys the previous PrefabAsset, so pointers that Load returned
    // for it are no longer valid.
    Prefabs()[path] = std::make_unique<PrefabAsset>(path, std::move(factory));
}

const PrefabAsset* Resources::Load(const std::string& path) {
    auto it = Prefabs().find(path);
    if (it == Prefabs().end()) {
        Log::Warning("Resources", "no prefab at '" + path + "'");
        return nullptr;
    }
    return it->second.get();
}

bool Resources::Exists(const std::string& path) { return Prefabs().count(path) != 0; }

// The type in the key lets one path hold assets of different types, and makes LoadAsset's cast
// from void match the stored type.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::Assets() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    return assets;
}

void Resources::Clear() {
    Prefabs().clear();
    Assets().clear();
}

}  // namespace engine

namespace engine {
namespace {

// WaitFor on this operation does not suspend, since isDone is already true.
class DoneOperation : public AsyncOperation {
public:
    bool isDone() const override { return true; }
};

}  // namespace

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() { return std::make_shared<DoneOperation>(); }

}  // namespace engine
