#pragma once
// Random access to one component type (or buffer type) by entity, for jobs that follow entity
// references. Reads are safe from any thread; writes only to entities the job owns. Take a fresh
// lookup after structural changes.
#include "engine/ecs/EntityManager.h"

namespace engine {

template <class T>
class ComponentLookup {
public:
    ComponentLookup() = default;
    explicit ComponentLookup(EntityManager* manager) : manager_(manager), typeId_(ComponentTypes::Id<T>()) {}

    bool HasComponent(Entity e) const { return Ptr(e) != nullptr || (std::is_empty_v<T> && manager_->HasType(e, typeId_)); }
    bool TryGetComponent(Entity e, T& out) const {
        const T* p = Ptr(e);
        if (!p) return false;
        out = *p;
        return true;
    }
    // The value, or a value-initialized T when absent.
    T Get(Entity e) const {
        const T* p = Ptr(e);
        return p ? *p : T{};
    }
    T operator[](Entity e) const { return Get(e); }
    // nullptr when absent.
    T* GetPtr(Entity e) const { return Ptr(e); }
    // False when absent.
    bool Set(Entity e, const T& value) const {
        T* p = Ptr(e);
        if (!p) return false;
        *p = value;
        return true;
    }

private:
    T* Ptr(Entity e) const {
        if constexpr (std::is_empty_v<T>) {
            (void)e;
            return nullptr;
        } else {
            const EntityManager::Record* r = manager_->Find(e);
            if (!r) return nullptr;
            const Archetype& a = *r->InChunk->Owner;
            const int col = a.ColumnOf(typeId_);
            if (col < 0) return nullptr;
            return static_cast<T*>(a.ComponentPtr(*r->InChunk, col, r->IndexInChunk));
        }
    }

    EntityManager* manager_ = nullptr;
    int typeId_ = -1;
};

template <class T>
class BufferLookup {
public:
    BufferLookup() = default;
    explicit BufferLookup(EntityManager* manager) : manager_(manager), typeId_(ComponentTypes::BufferId<T>()) {}

    bool HasBuffer(Entity e) const { return Header(e) != nullptr; }
    // Not created when absent.
    DynamicBuffer<T> operator[](Entity e) const { return DynamicBuffer<T>(Header(e)); }

private:
    BufferHeader* Header(Entity e) const {
        const EntityManager::Record* r = manager_->Find(e);
        if (!r) return nullptr;
        const Archetype& a = *r->InChunk->Owner;
        const int col = a.ColumnOf(typeId_);
        if (col < 0) return nullptr;
        return static_cast<BufferHeader*>(a.ComponentPtr(*r->InChunk, col, r->IndexInChunk));
    }

    EntityManager* manager_ = nullptr;
    int typeId_ = -1;
};

template <class T>
ComponentLookup<T> EntityManager::GetComponentLookup() {
    return ComponentLookup<T>(this);
}

template <class T>
BufferLookup<T> EntityManager::GetBufferLookup() {
    return BufferLookup<T>(this);
}

}  // namespace engine
