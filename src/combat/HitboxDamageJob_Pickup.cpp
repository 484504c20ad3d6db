// Collectors starting the magnet on gems and items, hit boxes opening reward boxes, and the player
// picking dropped items up by touch.
#include <cmath>
#include <cstdint>
#include <limits>

#include "combat/HitboxDamageJob.h"
#include "world/ReqOnGainDropItemBuffer.h"

using engine::Entity;

namespace {

// The gold of a pick-up: goldVar × count in single precision, rounded to the nearest integer with
// ties to even (2.5 → 2, 3.5 → 4); 0 when it is not a number, and within the int range.
std::int32_t GoldGain(float goldVar, std::int32_t count) {
    const float product = goldVar * static_cast<float>(count);
    if (std::isnan(product)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(product));
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

// A stage total that a long run or a large drop cannot wrap around.
std::int32_t AddClamped(std::int32_t total, std::int32_t gain) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + gain;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < 0) return 0;
    return static_cast<std::int32_t>(sum);
}

}  // namespace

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
            pData.GainChip = AddClamped(pData.GainChip, gain);
            total = pData.GainChip;
            break;
        case ::GoodsType::Gem:
            pData.GainGem = AddClamped(pData.GainGem, gain);
            total = pData.GainGem;
            break;
        case ::GoodsType::Gold:
            gain = GoldGain(pData.GoldVar, item.Count);
            pData.GainGold = AddClamped(pData.GainGold, gain);
            total = pData.GainGold;
            break;
        default:
            break;
    }
    Request(MonoRequestType::OnGainDropItem, ReqOnGainDropItemBuffer{item.GoodsType, gain, total});
    ReqDestroyEffectAll(itemEntity.Index, EffectDestroyScope::All);
    EcbOnBegin.RemoveComponent<DropItemCompData>(SortKey, itemEntity);
    EcbOnBegin.DestroyEntity(SortKey, itemEntity);

    Store(PlayerLookup, playerEntity, pData);
    // Taken: a second touch before the destruction plays back fails the validity test.
    item.GoodsType = ::GoodsType::None;
    item.MagnetSource = MagnetSourceType::Player;
    Store(DropItemLookup, itemEntity, item);
}
