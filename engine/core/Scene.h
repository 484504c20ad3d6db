#pragma once
// The one scene: owns every GameObject, runs the lifecycle callbacks for the frame loop.
// Update order: objects in creation order, components in attachment order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

namespace engine {

class PrefabAsset;

class Scene {
public:
    static GameObject* CreateGameObject(const std::string& name = "GameObject", Transform* parent = nullptr);

    // Instantiate of a null prefab or object logs and returns null. The copy is named like the original
    // plus "(Clone)" and is active if the original was active.
    static GameObject* Instantiate(const PrefabAsset* prefab, Transform* parent = nullptr, bool worldPositionStays = false);
    static GameObject* Instantiate(const PrefabAsset* prefab, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Clones the component's object and returns the matching component of the copy.
    template <class T>
    static T* Instantiate(const T* originalComponent, Transform* parent = nullptr);

    // Destroy: marked now (isDestroyed() is true), OnDisable/OnDestroy and removal at the end of the
    // frame (or after `delay` scaled seconds); until then the object keeps running and IsAlive holds.
    // DestroyImmediate runs the callbacks at once; the memory goes at the end of the frame either way.
    static void Destroy(GameObject* object, float delay = 0.0f);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    static void DontDestroyOnLoad(GameObject* object);
    static bool IsAlive(int instanceId);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // First active object with this name (creation order), or an active object at a path "Root/Child".
    static GameObject* Find(const std::string& name);
    static GameObject* FindByInstanceId(int instanceId);
    static std::vector<GameObject*> RootObjects();
    static std::vector<GameObject*> AllObjects(bool includeInactive = true);
    static std::size_t objectCount();

    // Calls OnTriggerEnter(other) on every enabled component of `self`.
    static void SendTriggerEnter(GameObject* self, GameObject* other);

    // While a construction scope is open, new components wait for Awake (prefab factories).
    static void BeginConstruction();
    static void EndConstruction();

    // Frame loop steps.
    static void RunStartPhase();   // pending Awake/OnEnable, then Start
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDestroyPhase();  // delayed and end-of-frame destruction, memory reclaimed
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);
    static void BroadcastApplicationQuit();

    // Destroys every object at once (tests, shutdown).
    static void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    static int NextInstanceId();
    static void UnregisterComponent(Component* c);
    static void OnComponentAttached(GameObject* object, Component* c);
    static void OnActiveChanged(GameObject* object, bool nowActive);
    static void SetComponentEnabled(Component* c, bool enabled);
    static void RunActivation(Component* c);
    // Puts a component on the phase lists it now qualifies for (Start, or its update phases).
    static void Relist(Component* c);
    static void Unlist(Component* c);
    template <class Call>
    static void RunPhase(std::uint8_t phase, Call&& call);
    static GameObject* CloneTree(const GameObject* original, Transform* parent, CloneMap& map);
};

template <class T>
T* Scene::Instantiate(const T* originalComponent, Transform* parent) {
    if (!originalComponent) return static_cast<T*>(nullptr);
    GameObject* copy = Instantiate(originalComponent->gameObject(), parent, false);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) {
    for (GameObject* o : AllObjects(includeInactive))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* o : AllObjects(includeInactive))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

}  // namespace engine
