#pragma once
// What the damage pass's sort-out asks of each entity of a contact: which of the contact
// components it has. The six queries match whole archetypes, so one step's answers are kept per
// archetype (a handful) and an entity is answered from its archetype as the entity store places it,
// instead of marking every living entity of the step in a table of its own.
#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/EntityQuery.h"

class ContactKindTable {
public:
    enum Bit : std::uint8_t {
        Player = 1u << 0,
        Enemy = 1u << 1,
        Hitbox = 1u << 2,
        Gem = 1u << 3,
        Item = 1u << 4,
        Box = 1u << 5,
    };

    void Create(engine::EntityManager& em);
    // Takes the archetypes of the queries as the world stands.
    void Fill(engine::EntityManager& em);
    // The bits of e, none for an entity that is gone. Asked only while no entity changes archetype
    // since the fill (the sort-out, before any contact is handled).
    std::uint8_t Of(engine::Entity e) const { return BitsOf(ArchetypeOf(e)); }
    // The sequence of e's archetype, -1 for an entity that is gone.
    int ArchetypeOf(engine::Entity e) const {
        const engine::EntityManager::Record* record = em_ != nullptr ? em_->Find(e) : nullptr;
        return record == nullptr ? -1 : record->InChunk->Owner->Sequence();
    }
    std::uint8_t BitsOf(int archetype) const {
        return archetype >= 0 && static_cast<std::size_t>(archetype) < bits_.size() ? bits_[static_cast<std::size_t>(archetype)] : 0;
    }
    // Whether an entity that was in the archetype at the last fill and lives on with the same
    // version has the same bits now: none has moved out since, and the archetype's bits stand.
    bool Steady(int archetype) const { return Holds(archetype, SteadyFlag); }
    // Steady, and none destroyed either: an entity that was in the archetype at the last fill is
    // there still.
    bool Intact(int archetype) const { return Holds(archetype, IntactFlag); }

private:
    static constexpr std::uint8_t SteadyFlag = 1;
    static constexpr std::uint8_t IntactFlag = 2;
    bool Holds(int archetype, std::uint8_t flag) const {
        return archetype >= 0 && static_cast<std::size_t>(archetype) < steady_.size() &&
               (steady_[static_cast<std::size_t>(archetype)] & flag) != 0;
    }

    const engine::EntityManager* em_ = nullptr;
    engine::EntityQuery players_;
    engine::EntityQuery enemies_;
    engine::EntityQuery hitboxes_;
    engine::EntityQuery gems_;
    engine::EntityQuery items_;
    engine::EntityQuery boxes_;
    // By archetype sequence: this fill's bits and the last fill's, the departures and removals
    // each fill saw, and whether the archetype kept its entities and bits from the last fill to
    // this one (SteadyFlag, IntactFlag).
    std::vector<std::uint8_t> bits_;
    std::vector<std::uint8_t> lastBits_;
    std::vector<std::uint64_t> departures_;
    std::vector<std::uint64_t> removals_;
    std::vector<std::uint8_t> steady_;
};
