#pragma once
// Base of everything attached to a GameObject. Override the callbacks you need:
//   Awake        once, when the object is first active (after a prefab's whole tree is built)
//   OnEnable     each time the component becomes enabled and its object active in the hierarchy
//   Start        once, at the frame loop's lifecycle step before the first Update
//   FixedUpdate / Update / LateUpdate   each frame while enabled and active
//   OnDisable    when disabled, deactivated in the hierarchy, or before OnDestroy
//   OnDestroy    once, when the component or its object is destroyed
// Routines started on a component stop when its object leaves the active hierarchy or it is destroyed
// (disabling only the component does not stop them).
// Components are copied to clone an object (Scene::Instantiate of an object): keep them copyable, and
// override OnCloned to point references into the copied tree.
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Original → clone, for objects and components of a tree copied by Scene::Instantiate.
// Map works with forward-declared types: pointers are matched by the address of the object they
// point to (components by their most-derived address, as held in single-inheritance hierarchies).
struct CloneMap {
    std::unordered_map<const void*, void*> targets;
    std::vector<std::pair<const Component*, Component*>> components;  // in copy order
    void Add(const GameObject* original, GameObject* copy);
    void Add(const Component* original, Component* copy);
    // The copy of `original` when it was part of the copied tree, else `original` itself.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = targets.find(static_cast<const void*>(original));
        return it == targets.end() ? original : static_cast<T*>(it->second);
    }
};

class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    int instanceId() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(GameObject* other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnCloned(const CloneMap& map) { (void)map; }

    // The per-frame callbacks a class overrides. The scene walks each phase over only the components
    // that have it, so a class that does nothing in LateUpdate costs nothing there.
    enum Phase : std::uint8_t { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4 };
    template <class T>
    static constexpr std::uint8_t PhasesOf();

private:
    friend class GameObject;
    friend class Scene;
    template <class T, Phase P>
    static constexpr bool Overrides();

    GameObject* gameObject_ = nullptr;
    int instanceId_ = 0;
    int order_ = 0;               // attachment order in the scene; a replacing transform keeps its place
    std::uint8_t phases_ = 0;     // Phase bits, from the class that was added
    std::uint8_t listed_ = 0;     // which of the scene's phase lists hold this component
    bool enabled_ = true;
    bool objectActive_ = true;    // the object's activeInHierarchy, kept beside the flags a walk reads
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable not yet
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

// A member named like a phase that is not Component's own (or is out of reach, as a non-public
// override is) was declared by T or a class between: the phase is T's.
template <class T, Component::Phase P>
constexpr bool Component::Overrides() {
    using Own = void (Component::*)();
    if constexpr (P == kFixedUpdatePhase) {
        if constexpr (requires { &T::FixedUpdate; })
            return !std::is_same_v<decltype(&T::FixedUpdate), Own>;
        else
            return true;
    } else if constexpr (P == kUpdatePhase) {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), Own>;
        else
            return true;
    } else {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), Own>;
        else
            return true;
    }
}

template <class T>
constexpr std::uint8_t Component::PhasesOf() {
    return static_cast<std::uint8_t>((Overrides<T, kFixedUpdatePhase>() ? kFixedUpdatePhase : 0) |
                                     (Overrides<T, kUpdatePhase>() ? kUpdatePhase : 0) |
                                     (Overrides<T, kLateUpdatePhase>() ? kLateUpdatePhase : 0));
}

}  // namespace engine

// GameObject (and the template members above) come with this header.
#include "engine/core/GameObject.h"
