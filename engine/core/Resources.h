#pragma once
// Resource paths to prefabs ("Prefabs/Players/OnInGame/PlayerUnit_{0}" formatted by the caller) and to
// shared assets of any type (sprites, clips, settings). Load of an unknown path returns null.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/PrefabAsset.h"

namespace engine {

class Resources {
public:
    // Replaces any prefab already registered at the path.
    static void RegisterPrefab(const std::string& path, PrefabAsset::Factory factory);
    static const PrefabAsset* Load(const std::string& path);
    static bool Exists(const std::string& path);

    template <class T>
    static void RegisterAsset(const std::string& path, std::shared_ptr<T> asset) {
        Assets()[{std::type_index(typeid(T)), path}] = std::move(asset);
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        auto& assets = Assets();
        auto it = assets.find({std::type_index(typeid(T)), path});
        return it == assets.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Frees assets nothing refers to any more. Assets here are shared and freed with their last
    // holder, so there is nothing left to do: the operation is done when it returns.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    static void Clear();  // tests

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Assets();
};

}  // namespace engine
