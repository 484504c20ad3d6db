#pragma once
// Singleton base of a manager that creates its own object on first access and lives for the whole run.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/SingletonInstanceSlot.h"
#include "framework/TypeNameUtil.h"

template <class T>
class MonoSingletonWithCreateDontDestory : public engine::Component {
public:
    // The stored manager, else the first active object of T, else a new object "Singleton of <T>"
    // carrying a T (then OnCreated). Does not consult IsQuitting.
    static T* Instance() {
        if (T* stored = slot_.Get()) return stored;
        slot_.Store(engine::Scene::FindObjectOfType<T>());
        if (T* found = slot_.Get()) return found;
        engine::GameObject* object = engine::Scene::CreateGameObject("Singleton of " + TypeNameUtil::FullName<T>());
        T* created = object->AddComponent<T>();
        slot_.Store(created);
        engine::Scene::DontDestroyOnLoad(object);
        created->OnCreated();
        return slot_.Get();
    }
    // No search and no creation: a stored manager while the application is not quitting.
    static bool HasInstance() { return !slot_.IsEmpty() && !IsQuitting; }

    static inline bool IsQuitting = false;

    void Awake() override {
        if (slot_.IsEmpty()) slot_.Store(static_cast<T*>(this));
        if (T* stored = slot_.Get()) engine::Scene::DontDestroyOnLoad(stored->gameObject());
    }
    void OnDestroy() override { slot_.Clear(); }
    void OnApplicationQuit() override {
        slot_.Clear();
        IsQuitting = true;
    }
    // Called on a manager that Instance has just created.
    virtual void OnCreated() {}

private:
    static inline SingletonInstanceSlot<T> slot_;
};
