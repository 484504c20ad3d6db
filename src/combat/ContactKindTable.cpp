/*
 * Builds one byte of component bits per archetype, indexed by the archetype's sequence, and
 * compares it with the previous fill to flag the archetypes whose entities and bits held. Create
 * must run before Fill, which reads the six queries made there. Each Fill leaves its bits and
 * counters behind as the baseline for the next.
 */
#include "combat/ContactKindTable.h"

#include <algorithm>
#include <utility>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/Chunk.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"

namespace {

template <class T>
engine::EntityQuery Every(engine::EntityManager& em) {
    return em.CreateEntityQuery(engine::QueryDesc().With<T>().IncludePrefab());
}

}  // namespace

void ContactKindTable::Create(engine::EntityManager& em) {
    players_ = Every<PlayerCompData>(em);
    enemies_ = Every<EnemyUnitCompData>(em);
    hitboxes_ = Every<HitboxCompData>(em);
    gems_ = Every<ItemExpCompData>(em);
    items_ = Every<DropItemCompData>(em);
    boxes_ = Every<DropBoxCompData>(em);
}

void ContactKindTable::Fill(engine::EntityManager& em) {
    // A table filled for another world has nothing to compare with.
    if (em_ != &em) {
        bits_.clear();
        departures_.clear();
        removals_.clear();
    }
    em_ = &em;
    // For a new world the clear above makes this swap leave lastBits_ empty, so known is 0 and
    // nothing counts as steady.
    bits_.swap(lastBits_);
    bits_.assign(static_cast<std::size_t>(em.ArchetypeCount()), std::uint8_t{0});
    const std::pair<const engine::EntityQuery*, std::uint8_t> queries[] = {
        {&players_, Player}, {&enemies_, Enemy}, {&hitboxes_, Hitbox}, {&gems_, Gem}, {&items_, Item}, {&boxes_, Box}};
    for (const auto& [query, bit] : queries) {
        for (const engine::Chunk* c : query->Chunks()) {
            const auto at = static_cast<std::size_t>(c->Owner->Sequence());
            // Or-ed, since an archetype may match several queries: Enemy with Hitbox gives 2 | 4 =
            // 6.
            bits_[at] |= bit;
        }
    }
    const std::size_t count = bits_.size();
    // Taken before the resizes: if 5 archetypes were known and 7 exist now, numbers 5 and 6 have
    // no past and get no flag.
    const std::size_t known = std::min({departures_.size(), removals_.size(), lastBits_.size()});
    steady_.assign(count, std::uint8_t{0});
    departures_.resize(count, 0);
    removals_.resize(count, 0);
    for (std::size_t at = 0; at < count; ++at) {
        const engine::Archetype& archetype = em.ArchetypeAt(static_cast<int>(at));
        const bool steady = at < known && departures_[at] == archetype.Departures() && lastBits_[at] == bits_[at];
        const bool intact = steady && removals_[at] == archetype.Removals();
        steady_[at] = static_cast<std::uint8_t>((steady ? SteadyFlag : 0) | (intact ? IntactFlag : 0));
        departures_[at] = archetype.Departures();
        removals_[at] = archetype.Removals();
    }
}
