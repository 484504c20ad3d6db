#pragma once
// The stored instance of a scene-side singleton: reads as empty once the object is destroyed (as a
// destroyed scene object compares as missing), and still tells whether a given object is the one
// that was stored while that object's destruction callback runs.
#include "engine/core/Scene.h"

template <class T>
class SingletonInstanceSlot {
public:
    T* Get() const { return (ptr_ && engine::Scene::IsAlive(id_)) ? ptr_ : nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    bool Holds(const T* object) const { return ptr_ != nullptr && ptr_ == object; }
    void Store(T* object) {
        ptr_ = object;
        id_ = object ? object->instanceId() : 0;
    }
    void Clear() { Store(nullptr); }

private:
    T* ptr_ = nullptr;
    int id_ = 0;
};
