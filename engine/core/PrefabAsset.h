#pragma once
// A scene prefab (named apart from the entity world's `Prefab` tag). Prefabs are code: a factory builds the object tree (Scene::CreateGameObject, AddComponent, set
// fields). Awake and OnEnable of the new tree wait until the factory has returned and the root is
// placed under its parent, so components see their fields set, as they would from an authored asset.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class PrefabAsset {
public:
    using Factory = std::function<GameObject*()>;

    PrefabAsset(std::string path, Factory factory) : path_(std::move(path)), factory_(std::move(factory)) {}
    const std::string& path() const { return path_; }
    // Builds without awakening; Scene::Instantiate calls this.
    GameObject* Build() const { return factory_ ? factory_() : nullptr; }

private:
    std::string path_;
    Factory factory_;
};

}  // namespace engine
