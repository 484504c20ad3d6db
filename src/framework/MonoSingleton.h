#pragma once
// Singleton base of a manager that belongs to its scene; releases its fields on destruction.
#include "engine/core/Scene.h"
#include "framework/BaseMonoBehaviour.h"
#include "framework/SingletonInstanceSlot.h"

template <class T>
class MonoSingleton : public BaseMonoBehaviour {
public:
    static T* Instance() {
        if (T* stored = slot_.Get()) return stored;
        slot_.Store(engine::Scene::FindObjectOfType<T>());
        return slot_.Get();
    }
    static bool HasInstance() { return Instance() != nullptr; }

    void Awake() override {
        if (slot_.IsEmpty()) slot_.Store(static_cast<T*>(this));
    }
    void OnDestroy() override {
        slot_.Clear();
        BaseMonoBehaviour::OnDestroy();
    }

private:
    static inline SingletonInstanceSlot<T> slot_;
};
