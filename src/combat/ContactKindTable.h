#pragma once
// What the damage pass's sort-out asks of each entity of a contact, for every living entity of a
// step at once: which of the contact components it has, and whether a hit box is a sword slash.
// Filled from the queries of those components in one sweep per step, so that sorting out tens of
// thousands of contacts reads one small table instead of following each entity to its chunk many
// times. The chunks of all those queries are marked in one parallel loop. An entry answers only for the version of the entity it was filled for.
#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityQuery.h"

namespace engine {
class EntityManager;
}

class ContactKindTable {
public:
    enum Bit : std::uint8_t {
        Player = 1u << 0,
        Enemy = 1u << 1,
        Hitbox = 1u << 2,
        Gem = 1u << 3,
        Item = 1u << 4,
        Box = 1u << 5,
        // A hit box whose particle is the sword slash (it never changes within a step).
        Slash = 1u << 6,
    };

    void Create(engine::EntityManager& em);
    // Fills the table from the world as it stands.
    void Fill(engine::EntityManager& em);
    // The bits of e, none for an entity that is gone or was not there at the fill.
    std::uint8_t Of(engine::Entity e) const {
        if (e.Index <= 0 || static_cast<std::size_t>(e.Index) >= entries_.size()) return 0;
        const Entry& entry = entries_[static_cast<std::size_t>(e.Index)];
        return entry.Version == e.Version ? entry.Bits : 0;
    }

private:
    struct Entry {
        alignas(4) std::int32_t Version = 0;
        std::uint8_t Bits = 0;
    };
    struct MarkedChunk {
        engine::Chunk* Chunk;
        std::uint8_t Bit;
    };
    void Mark(const MarkedChunk& marked);

    engine::EntityQuery players_;
    engine::EntityQuery enemies_;
    engine::EntityQuery hitboxes_;
    engine::EntityQuery gems_;
    engine::EntityQuery items_;
    engine::EntityQuery boxes_;
    std::vector<Entry> entries_;
    std::vector<MarkedChunk> chunks_;
};
