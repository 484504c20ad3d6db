#pragma once
// Singleton base of the scene-side managers that live for the whole run: the first object of T that
// is created is stored and kept across scene loads; Instance finds one by search when none is stored.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "framework/SingletonInstanceSlot.h"

template <class T>
class MonoSingletonDontDestory : public engine::Component {
public:
    // The stored manager, else the first active object of T in the scene (stored), else null.
    static T* Instance() {
        if (T* stored = slot_.Get()) return stored;
        slot_.Store(engine::Scene::FindObjectOfType<T>());
        return slot_.Get();
    }
    static bool HasInstance() { return Instance() != nullptr; }

    // Creation: the first object of T is stored; every creation marks the stored one as kept. A
    // second object is neither stored nor destroyed.
    void Awake() override {
        if (slot_.IsEmpty()) slot_.Store(static_cast<T*>(this));
        if (T* stored = slot_.Get()) engine::Scene::DontDestroyOnLoad(stored->gameObject());
    }
    // Any object of T, stored or not, empties the stored instance; the next Instance searches again.
    void OnDestroy() override { slot_.Clear(); }
    void OnApplicationQuit() override { slot_.Clear(); }

private:
    static inline SingletonInstanceSlot<T> slot_;
};
