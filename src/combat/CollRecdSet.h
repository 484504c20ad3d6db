#pragma once
// The hit records of a damage pass as a set, so that asking whether a hit box has already acted on
// a target costs the same with ten records or a hundred thousand (a large area over a crowd makes
// one record per enemy it touches). Open addressing with linear probing over pairs of entities
// compared by index and version; Clear keeps the table, so a steady frame does not allocate. Erase
// closes the gap behind it, so a set kept from step to step stays as quick as a fresh one.
#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"

class CollRecdSet {
public:
    void Clear();
    // Room for count pairs without growing on the way.
    void Reserve(int count);
    // Null entities are never recorded.
    void Insert(engine::Entity hitbox, engine::Entity target);
    // Nothing happens for a pair that is not there.
    void Erase(engine::Entity hitbox, engine::Entity target);
    bool Contains(engine::Entity hitbox, engine::Entity target) const;
    // Asks for the slot where the pair's probe starts: to be written, ahead of an Insert or Erase,
    // or to be read, ahead of Contains.
    void PrefetchForChange(engine::Entity hitbox, engine::Entity target) const;
    void PrefetchForLookup(engine::Entity hitbox, engine::Entity target) const;
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

private:
    // An empty slot holds a null hit box, which no pair has.
    struct Slot {
        engine::Entity Hitbox;
        engine::Entity Target;
        bool Used() const { return !Hitbox.IsNull(); }
    };
    static std::uint64_t Hash(engine::Entity hitbox, engine::Entity target);
    // The slot holding the pair, or the empty slot where it would go.
    std::size_t Find(engine::Entity hitbox, engine::Entity target) const;
    const Slot* Home(engine::Entity hitbox, engine::Entity target) const;
    void Rehash(std::size_t slots);

    std::vector<Slot> slots_;
    int count_ = 0;
};
