#pragma once
// A reference to a GameObject or Component that reads as null once the target is destroyed (at once
// for DestroyImmediate; at the end of the frame for Destroy, as the object lives until then).
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* target) : target_(target), id_(target ? target->instanceId() : 0) {}
    T* get() const { return (target_ && Scene::IsAlive(id_)) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

private:
    T* target_ = nullptr;
    int id_ = 0;
};

}  // namespace engine
