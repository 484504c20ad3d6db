#pragma once
// A scene object: name, active flag, components (the Transform first). Objects are owned by the Scene;
// a GameObject* stays valid until the object is removed at the end of the frame it was destroyed in.
// Use ObjectRef to hold a reference that notices destruction.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Transform;

class GameObject {
public:
    // Creates an active root object in the scene (same as Scene::CreateGameObject).
    static GameObject* Create(const std::string& name = "GameObject");

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    int instanceId() const { return instanceId_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date when this object or a parent is switched, re-parented or destroyed.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable through the newly active subtree, parents first;
    // deactivating runs OnDisable and stops routines hosted there.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    bool isDestroyed() const { return destroyed_ || pendingDestroy_; }
    bool isDontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Adds a component. A Transform subclass (e.g. a UI rect transform) replaces the current transform,
    // keeping parent, children and local position/rotation/scale.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Depth-first in hierarchy order, this object first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    std::vector<Component*> Components() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls the named callback-like function on every component (used for trigger and app events).
    void ForEachComponent(const std::function<void(Component&)>& fn) const;

private:
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Component* Attach(std::unique_ptr<Component> component, Cloner cloner);
    Component* AttachTransform(std::unique_ptr<Transform> transform, Cloner cloner);
    GameObject* ParentObject() const;
    // Re-derives activeInHierarchy from the parent's and passes a change down the subtree.
    void RefreshActiveInHierarchy();
    void CollectChildren(std::vector<const GameObject*>& out, bool includeInactive) const;

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    struct Slot {
        std::unique_ptr<Component> component;
        Cloner cloner = nullptr;
    };

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int instanceId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform* transform_ = nullptr;
    std::vector<Slot> slots_;
};

}  // namespace engine

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) cloner = &GameObject::CloneAs<T>;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    static_cast<Component*>(raw)->phases_ = Component::PhasesOf<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        AttachTransform(std::move(component), cloner);
    } else {
        Attach(std::move(component), cloner);
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const Slot& s : slots_)
        if (s.component && !s.component->destroyed_)
            if (auto* t = dynamic_cast<T*>(s.component.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const Slot& s : slots_)
        if (s.component && !s.component->destroyed_)
            if (auto* t = dynamic_cast<T*>(s.component.get())) out.push_back(t);
    return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectChildren(objects, includeInactive);
    std::vector<T*> out;
    for (const GameObject* o : objects) {
        for (const Slot& s : o->slots_)
            if (s.component && !s.component->destroyed_)
                if (auto* t = dynamic_cast<T*>(s.component.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectChildren(objects, includeInactive);
    for (const GameObject* o : objects)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
