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
    em_ = &em;
    std::fill(bits_.begin(), bits_.end(), std::uint8_t{0});
    const std::pair<const engine::EntityQuery*, std::uint8_t> queries[] = {
        {&players_, Player}, {&enemies_, Enemy}, {&hitboxes_, Hitbox}, {&gems_, Gem}, {&items_, Item}, {&boxes_, Box}};
    for (const auto& [query, bit] : queries) {
        for (const engine::Chunk* c : query->Chunks()) {
            const auto at = static_cast<std::size_t>(c->Owner->Sequence());
            if (at >= bits_.size()) bits_.resize(at + 1, std::uint8_t{0});
            bits_[at] |= bit;
        }
    }
}
