// Collectors starting the magnet on gems and items, hit boxes opening reward boxes, and the player
// picking dropped items up by touch.
#include <cstdint>

#include "combat/DropGain.h"
#include "combat/HitboxDamageJob.h"
#include "world/ReqOnGainDropItemBuffer.h"

using engine::Entity;

// The first collector to claim a gem keeps it: once MagnetSource is set, later contacts return at
// once. A large gem touched by the player leaves without a store, so it stays unclaimed and the
// pet's magnet can still take it.
void HitboxDamageJob::OnCollideWithCollectorAndDropExp(Entity expEntity, MagnetSourceType collector) {
    ItemExpCompData gem;
    Load(DropExpLookup, expEntity, gem);
    if (gem.MagnetSource != MagnetSourceType::None) return;
    if (collector == MagnetSourceType::PetMag) {
        gem.MagnetSource = MagnetSourceType::PetMag;
    } else if (collector == MagnetSourceType::Player) {
        // A large gem starts toward the player only when the player comes close to it.
        if (gem.ExpSize == DropExpSize::Large) return;
        gem.MagnetSource = MagnetSourceType::Player;
    } else {
        return;
    }
    Store(DropExpLookup, expEntity, gem);
}

// Here an item is claimed only by the pet's magnet. Contact with any other collector leaves the
// stored component as it was.
void HitboxDamageJob::OnCollideWithCollectorAndDropItem(Entity itemEntity, MagnetSourceType collector) {
    DropItemCompData item;
    Load(DropItemLookup, itemEntity, item);
    if (item.IsThrowing() || item.IsMagnetized()) return;
    // Potions are never pulled: the player picks them up by touch.
    const ::GoodsType type = item.GoodsType;
    if (type == ::GoodsType::None || type == ::GoodsType::PosionS || type == ::GoodsType::PosionL) return;
    if (collector != MagnetSourceType::PetMag) return;
    item.MagnetSource = MagnetSourceType::PetMag;
    Store(DropItemLookup, itemEntity, item);
}

void HitboxDamageJob::OnCollideWithHitboxAndDropBox(Entity hitboxEntity, Entity dropboxEntity) {
    HitboxCompData hData;
    Load(HitboxLookup, hitboxEntity, hData);
    DropBoxCompData box;
    Load(DropBoxLookup, dropboxEntity, box);
    if (!IsValidHit(box, hData)) return;
    AddCollisionRecord(hitboxEntity, dropboxEntity);
    if (hData.DestroyOnHit) DestroyHitbox(hData);
    Store(HitboxLookup, hitboxEntity, hData);
    // Opening is only a flag on the box; this method neither destroys the box nor spawns its
    // contents.
    box.IsOpened = true;
    Store(DropBoxLookup, dropboxEntity, box);
}

void HitboxDamageJob::OnCollideWithPlayerAndDropItem(Entity playerEntity, Entity itemEntity) {
    PlayerCompData pData;
    Load(PlayerLookup, playerEntity, pData);
    DropItemCompData item;
    Load(DropItemLookup, itemEntity, item);
    if (!IsValidHit(pData, item)) return;

    std::int32_t gain = item.Count;
    std::int32_t total = 0;
    switch (item.GoodsType) {
        case ::GoodsType::Chip:
            pData.GainChip = DropGain::AddClamped(pData.GainChip, gain);
            total = pData.GainChip;
            break;
        case ::GoodsType::Gem:
            pData.GainGem = DropGain::AddClamped(pData.GainGem, gain);
            total = pData.GainGem;
            break;
        case ::GoodsType::Gold:
            // Gold is the one kind whose gain is recomputed, from GoldVar and the count, so the
            // request reports that amount. Chips and gems report the plain count.
            gain = DropGain::Gold(pData.GoldVar, item.Count);
            pData.GainGold = DropGain::AddClamped(pData.GainGold, gain);
            total = pData.GainGold;
            break;
        // Other kinds, potions among them, change no running total here. Their request carries the
        // count with a total of 0, and the item is still used up.
        default:
            break;
    }
    // Must be built before GoodsType is overwritten with None below, or the receiver would not
    // learn what was picked up. The gain is the amount before clamping, the total the one after
    // it.
    Request(MonoRequestType::OnGainDropItem, ReqOnGainDropItemBuffer{item.GoodsType, gain, total});
    ReqDestroyEffectAll(itemEntity.Index, EffectDestroyScope::All);
    // These commands are only recorded, so the entity and its component can still be met until
    // playback.
    EcbOnBegin.RemoveComponent<DropItemCompData>(SortKey, itemEntity);
    EcbOnBegin.DestroyEntity(SortKey, itemEntity);

    Store(PlayerLookup, playerEntity, pData);
    // Taken: a second touch before the destruction plays back fails the validity test.
    item.GoodsType = ::GoodsType::None;
    item.MagnetSource = MagnetSourceType::Player;
    // Without this store the taken mark would exist only in the local copy.
    Store(DropItemLookup, itemEntity, item);
}
