/*
 * Gives access to one manager of type T, taking the stored one, else one found in the scene, else
 * a newly created one. HasInstance looks only at the slot and neither searches nor creates.
 */
#pragma once
// Singleton base of a scene manager that creates its own object on first access.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/BaseMonoBehaviour.h"
#include "framework/SingletonInstanceSlot.h"
#include "framework/TypeNameUtil.h"

template <class T>
class MonoSingletonWithCreate : public BaseMonoBehaviour {
public:
    static T* Instance() {
        if (T* stored = slot_.Get()) return stored;
        slot_.Store(engine::Scene::FindObjectOfType<T>());
        if (T* found = slot_.Get()) return found;
        engine::GameObject* object = engine::Scene::CreateGameObject("Singleton of " + TypeNameUtil::FullName<T>());
        T* created = object->AddComponent<T>();
        slot_.Store(created);
        // Runs only for an object made here, and after the store, so that an override calling
        // Instance can find the manager already in the slot.
        created->OnCreated();
        return slot_.Get();
    }
    static bool HasInstance() { return !slot_.IsEmpty(); }

    void Awake() override {
        if (slot_.IsEmpty()) slot_.Store(static_cast<T*>(this));
    }
    void OnDestroy() override {
        slot_.Clear();
        BaseMonoBehaviour::OnDestroy();
    }
    virtual void OnCreated() {}

private:
    static inline SingletonInstanceSlot<T> slot_;
};
