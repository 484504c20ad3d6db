/*
 * Hashes a pair to its home slot and walks forward, wrapping at the end, until it meets the pair
 * or an empty slot; Insert, Erase and Contains all rest on that walk in Find. The slot count is
 * zero or a power of two, so hash & (size - 1) is a valid index once there is a table. Insert
 * reserves room first, which leaves an empty slot to end the walk.
 */
#include "combat/CollRecdSet.h"

#include "engine/ecs/CacheLine.h"

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

std::uint64_t Word(engine::Entity e) {
    // Going through 32 bits keeps a negative version from filling the index half with ones.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.Index)) << 32 |
           static_cast<std::uint32_t>(e.Version);
}

}  // namespace

void CollRecdSet::Clear() {
    if (count_ == 0) return;
    for (Slot& s : slots_) s = Slot{};
    count_ = 0;
}

void CollRecdSet::Reserve(int count) {
    // At most half full, so probe runs stay short.
    std::size_t wanted = 16;
    while (wanted < static_cast<std::size_t>(count) * 2) wanted *= 2;
    // Nine pairs want 18 slots, so 16 doubles to 32; a smaller count never shrinks the table.
    if (wanted > slots_.size()) Rehash(wanted);
}

void CollRecdSet::Insert(engine::Entity hitbox, engine::Entity target) {
    if (hitbox.IsNull() || target.IsNull()) return;
    // Must come before Find: growing moves the pairs, and Find needs a table to walk.
    Reserve(count_ + 1);
    const std::size_t at = Find(hitbox, target);
    if (slots_[at].Used()) return;
    slots_[at] = Slot{hitbox, target};
    ++count_;
}

void CollRecdSet::Erase(engine::Entity hitbox, engine::Entity target) {
    if (count_ == 0 || hitbox.IsNull() || target.IsNull()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Find(hitbox, target);
    if (!slots_[hole].Used()) return;
    // Every later pair of the run whose home is not between the hole and itself moves into the
    // hole, so that no probe from its home crosses an empty slot before reaching it.
    for (std::size_t at = (hole + 1) & mask; slots_[at].Used(); at = (at + 1) & mask) {
        const std::size_t home = static_cast<std::size_t>(Hash(slots_[at].Hitbox, slots_[at].Target)) & mask;
        // The run may wrap. With 16 slots, hole 14 and at 1, a pair with home 15 stays, as 14 <
        // 15, while one with home 14 moves into the hole.
        const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
        if (stays) continue;
        slots_[hole] = slots_[at];
        hole = at;
    }
    slots_[hole] = Slot{};
    --count_;
}

bool CollRecdSet::Contains(engine::Entity hitbox, engine::Entity target) const {
    if (count_ == 0 || hitbox.IsNull() || target.IsNull()) return false;
    return slots_[Find(hitbox, target)].Used();
}

void CollRecdSet::PrefetchForChange(engine::Entity hitbox, engine::Entity target) const {
    if (const Slot* home = Home(hitbox, target)) engine::CacheLine::PrefetchForWrite(home);
}

void CollRecdSet::PrefetchForLookup(engine::Entity hitbox, engine::Entity target) const {
    if (const Slot* home = Home(hitbox, target)) engine::CacheLine::Prefetch(home);
}

const CollRecdSet::Slot* CollRecdSet::Home(engine::Entity hitbox, engine::Entity target) const {
    if (slots_.empty()) return nullptr;
    return &slots_[static_cast<std::size_t>(Hash(hitbox, target)) & (slots_.size() - 1)];
}

std::uint64_t CollRecdSet::Hash(engine::Entity hitbox, engine::Entity target) {
    return Mix(Word(hitbox) * 0x9e3779b97f4a7c15ull ^ Word(target));
}

std::size_t CollRecdSet::Find(engine::Entity hitbox, engine::Entity target) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(Hash(hitbox, target)) & mask;
    while (slots_[at].Used() && !(slots_[at].Hitbox == hitbox && slots_[at].Target == target)) at = (at + 1) & mask;
    return at;
}

// Reinserts through Find, which ends at an empty slot for each pair since the old table held no
// pair twice; slots must be a power of two larger than the pair count.
void CollRecdSet::Rehash(std::size_t slots) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(slots, Slot{});
    count_ = 0;
    for (const Slot& s : old) {
        if (!s.Used()) continue;
        slots_[Find(s.Hitbox, s.Target)] = s;
        ++count_;
    }
}
