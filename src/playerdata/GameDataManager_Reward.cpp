/*
 * Rolls rewards from the tables and manages what the shop offers: free products, timed packages,
 * red dots, purchase counts and the package amounts of the login reply. Rolling only reads; it
 * turns a reward id into table rows or entries and leaves granting them to the caller. Packages
 * follow a cycle: eligibility is asked first, AddRecommendPackage starts a timer, and the stored
 * timer then decides whether the package is listed, blocks others of its group or lets the next
 * one follow. The optional dictionaries may be unset, so readers test them and writers create them
 * when needed.
 */
#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "playerdata/PlayerSaveStore.h"
#include "framework/CommonExtensionUtil.h"
#include "net/CDataNetPlayerLogin.h"
#include "playerdata/GameDataManager.h"

namespace {

// Weapon packs form the marked group; every other offer the other group.
constexpr std::string_view kGroupMarker = "WPack";
constexpr int kLastOfferId = 5008;  // ids above are shop packs, listed by the shop tab

// The group depends on the text that NameOf returns, so changing a package's name there can move
// it to the other group.
bool HasMarker(PackageType package) {
    return PlayerDataEnums::NameOf(package).find(kGroupMarker) != std::string_view::npos;
}

template <class Row>
std::optional<std::vector<const Row*>> Roll(const GameDataManager& data, int rewardId, RewardCategory category,
                                            const Ostra79::DataTable<Row>& table) {
    const Ostra79::TableReward* reward = data.GetRewardRow(rewardId);
    // The id must belong to the category asked for; otherwise item ids would be looked up in the
    // equipment table or the reverse.
    if (reward == nullptr || reward->REWARD_CATEGORY != static_cast<int>(category)) return std::nullopt;
    std::vector<int> ids = CommonExtensionUtil::SplitToIntList(reward->FIXED_ITEM_IDX, '/', true);
    // The upper bound is exclusive, hence the + 1: limits 1 and 3 give 1, 2 or 3 picks. A negative
    // count is treated as none.
    const int picks = std::max(0, engine::Random::Range(reward->MIN_PICK_CNT, reward->MAX_PICK_CNT + 1));
    for (int i = 0; i < picks; ++i) {
        // Each pick draws from the full list again, so one id can come up several times.
        const int id = CommonExtensionUtil::PickWeightedId(reward->PICK_ITEM_IDX, reward->PICK_ITEM_CHANCE);
        if (id != -1) ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    std::vector<const Row*> rows;
    for (int id : ids) {
        // Ids without a table row are dropped, so the result can be shorter than the number of
        // picks but holds no null.
        if (const Row* row = table.Find(id)) rows.push_back(row);
    }
    if (rows.empty()) return std::nullopt;
    return rows;
}

// Counts the most pieces a box can give, so that room is checked before the roll is known: two
// fixed ids and at most three picks need 5 places.
int PiecesOfEquipBox(const GameDataManager& data, int rewardIndex) {
    const Ostra79::TableReward* reward = data.GetRewardRow(rewardIndex);
    if (reward == nullptr || reward->REWARD_CATEGORY != static_cast<int>(RewardCategory::Equipment)) return 0;
    return static_cast<int>(CommonExtensionUtil::SplitToIntList(reward->FIXED_ITEM_IDX, '/', true).size()) +
           std::max(0, reward->MAX_PICK_CNT);
}

}  // namespace

// --- rewards ---

std::optional<std::vector<const Ostra79::TableItem*>> GameDataManager::RollRewardItems(int rewardId) const {
    return Roll(*this, rewardId, RewardCategory::Item, TableItem);
}

std::optional<std::vector<const Ostra79::TableEquipment*>> GameDataManager::RollRewardEquipments(int rewardId) const {
    return Roll(*this, rewardId, RewardCategory::Equipment, TableEquipment);
}

std::vector<StageRewardEntry> GameDataManager::RollGoodsRewards(int rewardId, StageRewardType source, float factor) const {
    std::vector<StageRewardEntry> entries;
    // A roll without result becomes an empty list here, so the caller need not tell the two apart.
    const auto items = RollRewardItems(rewardId);
    if (!items) return entries;
    const int src = static_cast<int>(source);
    for (const Ostra79::TableItem* item : *items) {
        switch (static_cast<GoodsType>(item->ITEM_TYPE)) {
            case GoodsType::Gold:
                // Only gold is scaled: 50 gold with a factor of 1.5 give 75. Gems and chips keep
                // the table's count.
                entries.emplace_back(src, item->ITEM_TYPE,
                                     engine::Format::RoundToInt(static_cast<double>(item->ITEM_COUNT * factor)));
                break;
            case GoodsType::Gem:
            case GoodsType::Chip: entries.emplace_back(src, item->ITEM_TYPE, item->ITEM_COUNT); break;
            // Item types other than the three goods yield no entry.
            default: break;
        }
    }
    return entries;
}

float GameDataManager::GetRewardFactor() const {
    if (!IsStageCleared(1, static_cast<int>(DifficultyType::Normal))) return 1.0f;
    // Uses the row of the stage before the newest unlocked one: with UnlockedStage 6 that is stage
    // 5. The lower limit of 1 keeps the lookup on a real stage number.
    const Ostra79::TableStage* row = GetStageRow(std::max(UnlockedStage - 1, 1));
    return row ? row->GOLD_VAR : 1.0f;
}

int GameDataManager::ScaleRewardCount(int count) const {
    return engine::Format::RoundToInt(static_cast<double>(count * GetRewardFactor()));
}

bool GameDataManager::HasEquipRoomForAttendance(const Ostra79::TableAttendance& row) const {
    // Rewards other than an equipment box need 0 places, and the free count is at least 0, so they
    // pass even with a full list.
    const int need = row.REWARD_TYPE == static_cast<int>(RewardType::EquipBox) ? PiecesOfEquipBox(*this, row.REWARD_VALUE) : 0;
    return GetFreeEquipSlotCount() >= need;
}

bool GameDataManager::HasEquipRoomForProduct(const Ostra79::TableProduct& row) const {
    const int need = row.ProductType == static_cast<int>(RewardType::EquipBox) ? PiecesOfEquipBox(*this, row.RewardIndex) : 0;
    return GetFreeEquipSlotCount() >= need;
}

bool GameDataManager::HasEquipRoomForPointReward(const Ostra79::TableMissionPointReward& row) const {
    const int need = row.REWARD_TYPE == static_cast<int>(RewardType::EquipBox) ? PiecesOfEquipBox(*this, row.REWARD_VALUE) : 0;
    return GetFreeEquipSlotCount() >= need;
}

// --- free products ---

bool GameDataManager::IsFreeProductAvailable(const Ostra79::TableProduct& row, engine::DateTime now) const {
    auto it = RecvFreeDict.find(row.ProductIndex);
    // A product never received is available if its price type is a free one; those come before Gem
    // in the enum, so their order matters here.
    if (it == RecvFreeDict.end()) return row.PriceType < static_cast<int>(PriceType::Gem);
    const std::optional<engine::DateTime> received = engine::Format::ParseDateTimeText(it->second);
    // A stored time that cannot be read counts as received, so a damaged entry does not give the
    // product away again.
    if (!received) return false;
    switch (static_cast<PriceType>(row.PriceType)) {
        case PriceType::FreePerDay: return now.DayOfYear() != received->DayOfYear();
        // Price holds the waiting time in seconds for this type: with 3600, the product returns
        // once more than an hour has passed.
        case PriceType::FreePerTime: return now.SecondsSince(*received) > static_cast<double>(row.Price);
        default: return false;
    }
}

bool GameDataManager::HasAnyFreeProduct() const {
    // The clock is read once, so that all rows are judged against the same moment.
    const engine::DateTime now = Now();
    return std::any_of(TableProduct.begin(), TableProduct.end(),
                       [&](const Ostra79::TableProduct& row) { return IsFreeProductAvailable(row, now); });
}

engine::DateTime GameDataManager::GetFreeProductReceivedTime(int productIndex) const {
    auto it = RecvFreeDict.find(productIndex);
    if (it != RecvFreeDict.end()) {
        if (auto parsed = engine::Format::ParseDateTimeText(it->second)) return *parsed;
    }
    // The fixed early date stands for "not received" or an unreadable time, so the caller has a
    // date to work with in either case.
    return engine::DateTime(2000, 1, 1);
}

void GameDataManager::SetFreeProductReceived(int productIndex, const std::string& text) {
    RecvFreeDict[productIndex] = text;
    Save().Save(GetSaveKey(SaveKeyType::RECVFREE), RecvFreeDict);
}

// --- recommended packages ---

void GameDataManager::AddRecommendPackage(PackageType package) {
    if (!RecommendPackageDict) RecommendPackageDict.emplace();
    // A package keeps its first timer; adding it again neither restarts the time nor clears the
    // bought mark.
    if (RecommendPackageDict->count(package) != 0) return;
    const Ostra79::TableProduct* row = GetProductRow(static_cast<int>(package));
    const int duration = row ? row->SaleLimitTime : 86400;
    const CooldownTimerRecord timer(static_cast<int>(package), Now(), duration, false);
    RecommendPackageDict->emplace(package, timer);
    SaveRecommendPackage(timer);
    // The dot is lit only for a package without an entry, so one that was cleared to false stays
    // off.
    if (ShopPackRedDotDict && ShopPackRedDotDict->count(package) == 0) (*ShopPackRedDotDict)[package] = true;
}

void GameDataManager::MarkRecommendPackageBought(PackageType package) {
    if (RecommendPackageDict) {
        auto it = RecommendPackageDict->find(package);
        if (it != RecommendPackageDict->end()) {
            // The record stays in the dictionary after the purchase, which is why
            // IsRecommendPackageEligible refuses the package from then on.
            it->second.Bought = true;
            SaveRecommendPackage(it->second);
        }
    }
    // The daily pack also stores the time of purchase, which IsDailyPackBoughtToday compares with
    // the current day.
    if (package == PackageType::ShopPack_Daily) {
        LastPurchaseDailyPackOnShop = engine::Format::DateTimeText(Now());
        Save().Save(GetSaveKey(SaveKeyType::LASTPURCHASEDAILYPACKONSHOP), LastPurchaseDailyPackOnShop);
    }
}

bool GameDataManager::IsRecommendPackageEligible(PackageType package) const {
    if (!RecommendPackageDict) return true;
    // Any earlier record rules the package out, whether its timer is running, over or bought.
    if (RecommendPackageDict->count(package) != 0) return false;
    switch (package) {
        case PackageType::FirstPack: return !HasActivePackageInGroup(false);
        // The chip packs form a chain: the first waits for a later day than the first login, and
        // each further one until the pack before it is finished. All of them also wait while
        // another offer without the marker is active.
        case PackageType::ChipPack_1: return IsAfterFirstLoginDay() && !HasActivePackageInGroup(false);
        case PackageType::ChipPack_2:
            return IsRecommendPackageFinished(PackageType::ChipPack_1) && !HasActivePackageInGroup(false);
        case PackageType::ChipPack_3:
            return IsRecommendPackageFinished(PackageType::ChipPack_2) && !HasActivePackageInGroup(false);
        case PackageType::WPack_ShotGun:
        case PackageType::WPack_Bow:
        case PackageType::WPack_Gatling_1:
        // Weapon packs wait only for each other; an active chip pack does not hold them back.
        case PackageType::WPack_Gatling_2: return !HasActivePackageInGroup(true);
        case PackageType::ShopPack_Beginner: return true;
        case PackageType::ShopPack_Katana: return IsWeaponOwned(WeaponType::Katana);
        case PackageType::ShopPack_Rifle: return IsWeaponOwned(WeaponType::Rifle);
        // Each further VIP pack needs one more purchase: after two, Vip_1 and Vip_2 are open and
        // Vip_3 is not. VIP packs are left out of the total, so buying one does not open the next.
        case PackageType::ShopPack_Vip_1: return GetPurchaseCountTotal() > 0;
        case PackageType::ShopPack_Vip_2: return GetPurchaseCountTotal() > 1;
        case PackageType::ShopPack_Vip_3: return GetPurchaseCountTotal() > 2;
        case PackageType::ShopPack_Vip_4: return GetPurchaseCountTotal() > 3;
        default: return false;  // ShopPack_Daily's timer comes from the load step
    }
}

std::optional<std::vector<PackageType>> GameDataManager::GetRecommendPackageList(bool includeOffers,
                                                                                 bool includeShopPacks) const {
    if (!RecommendPackageDict || RecommendPackageDict->empty()) return std::nullopt;
    std::vector<PackageType> list;
    for (const auto& [package, timer] : *RecommendPackageDict) {
        const int id = static_cast<int>(package);
        // The daily pack is listed without asking its timer, so it stays visible after being
        // bought.
        if (package == PackageType::ShopPack_Daily) {
            if (includeShopPacks) list.push_back(package);
        } else if (timer.IsActive() && ((includeOffers && id <= kLastOfferId) || (includeShopPacks && id > kLastOfferId))) {
            list.push_back(package);
        }
    }
    if (list.empty()) return std::nullopt;
    std::sort(list.begin(), list.end(),
              [](PackageType a, PackageType b) { return CompareInt(static_cast<int>(a), static_cast<int>(b)) < 0; });
    auto daily = std::find(list.begin(), list.end(), PackageType::ShopPack_Daily);
    // Rotating moves the bought daily pack to the end and keeps the order of the rest: A, daily, B
    // becomes A, B, daily.
    if (daily != list.end() && IsDailyPackBoughtToday()) std::rotate(daily, daily + 1, list.end());
    return list;
}

// Finished means offered once and no longer active. A package that was never offered is not
// finished, so the next in the chain has to wait.
bool GameDataManager::IsRecommendPackageFinished(PackageType package) const {
    if (!RecommendPackageDict) return false;
    auto it = RecommendPackageDict->find(package);
    return it != RecommendPackageDict->end() && !it->second.IsActive();
}

// Only offers (ids up to 5008) count: the shop packs, above all the daily pack whose timer restarts
// at every load, would otherwise keep one group of offers from ever being made.
bool GameDataManager::HasActivePackageInGroup(bool withMarker) const {
    if (!RecommendPackageDict) return false;
    for (const auto& [package, timer] : *RecommendPackageDict) {
        if (static_cast<int>(package) > kLastOfferId) continue;
        if (timer.IsActive() && HasMarker(package) == withMarker) return true;
    }
    return false;
}

bool GameDataManager::IsAfterFirstLoginDay() const {
    return FirstLoginDay > 0 && FirstLoginDay != Now().DayOfYear();
}

bool GameDataManager::IsDailyPackBoughtToday() const {
    // The cast to unsigned char is needed because std::isspace is undefined for negative char
    // values.
    const bool blank = std::all_of(LastPurchaseDailyPackOnShop.begin(), LastPurchaseDailyPackOnShop.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return false;
    const auto bought = engine::Format::ParseDateTimeText(LastPurchaseDailyPackOnShop);
    // A text that cannot be parsed counts as not bought today, because the empty optional ends the
    // test.
    return bought && bought->DayOfYear() == Now().DayOfYear();
}

std::string GameDataManager::GetRecommendPackageTimeText(PackageType package) const {
    if (!RecommendPackageDict) return {};
    auto it = RecommendPackageDict->find(package);
    return it == RecommendPackageDict->end() ? std::string() : it->second.GetRemainText();
}

// Comparing instead of subtracting avoids overflow for numbers far apart.
int GameDataManager::CompareInt(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// --- red dots and purchase counts ---

bool GameDataManager::GetShopPackRedDot(PackageType package) const {
    if (!ShopPackRedDotDict) return false;
    auto it = ShopPackRedDotDict->find(package);
    return it != ShopPackRedDotDict->end() && it->second;
}

void GameDataManager::ClearShopPackRedDot(PackageType package) {
    if (!ShopPackRedDotDict) ShopPackRedDotDict.emplace();
    auto it = ShopPackRedDotDict->find(package);
    // Only an entry that is already false returns early. A missing one is written as false, so
    // that AddRecommendPackage finds it and does not light the dot later.
    if (it != ShopPackRedDotDict->end() && !it->second) return;
    (*ShopPackRedDotDict)[package] = false;
    Save().Save(GetShopPackRedDotKey(package), false);
}

bool GameDataManager::HasAnyWeaponPackRedDot() const {
    // Walks the ids from ShopPack_Katana to ShopPack_Vip_4, so a pack is covered only if its enum
    // value lies in that range.
    for (int id = static_cast<int>(PackageType::ShopPack_Katana); id <= static_cast<int>(PackageType::ShopPack_Vip_4); ++id) {
        if (GetShopPackRedDot(static_cast<PackageType>(id))) return true;
    }
    return false;
}

void GameDataManager::AddPurchaseRecord(int productIndex) {
    if (!PurchaseRecordDict) PurchaseRecordDict.emplace();
    // A product without an entry starts at 0, so its first purchase is stored as 1. The new count
    // is written under the product's own key.
    const int count = ++(*PurchaseRecordDict)[productIndex];
    Save().Save(GetPurchaseRecordKey(productIndex), count);
}

int GameDataManager::GetPurchaseCount(int productIndex) const {
    if (!PurchaseRecordDict) return 0;
    auto it = PurchaseRecordDict->find(productIndex);
    return it == PurchaseRecordDict->end() ? 0 : it->second;
}

int GameDataManager::GetPurchaseCountTotal() const {
    if (!PurchaseRecordDict) return 0;
    // Summed in 64 bits and cut to the int maximum at the end, so that large counts cannot turn
    // the total negative.
    std::int64_t total = 0;
    for (const auto& [product, count] : *PurchaseRecordDict) {
        // Leaves out the packs that are unlocked by this total: three ordinary purchases and one
        // Vip_1 give 3.
        if (product >= static_cast<int>(PackageType::ShopPack_Vip_1) && product <= static_cast<int>(PackageType::ShopPack_Vip_4)) {
            continue;
        }
        total += count;
    }
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// A package's bonus row is the one with the same index as the package's product row.
const Ostra79::TableProductBonus* GameDataManager::FindProductBonusRow(const Ostra79::TableProduct* row) const {
    if (row == nullptr) return nullptr;
    return TableProductBonus.Find(row->ProductIndex);
}

ProductBonusAmounts GameDataManager::GetProductBonusInfo(const Ostra79::TableProduct* row) const {
    const Ostra79::TableProductBonus* bonus = FindProductBonusRow(row);
    // A product without a bonus row gets default amounts, so the caller needs no null check.
    if (bonus == nullptr) return {};
    return {bonus->BonusRGold, bonus->BonusRChip, bonus->BonusRFreeGem};
}

// --- login reply ---

const NetPackageRecord* GameDataManager::FindLoginListEntryByKey(const std::string& key) const {
    // Both the login object and its reply body may be absent, for instance before a login, so each
    // is tested before use.
    if (!DataNetPlayerLogin || !DataNetPlayerLogin->m_cDataRes) return nullptr;
    return DataNetPlayerLogin->m_cDataRes->FindPackage(key);
}

const NetRecommendPackageRecord* GameDataManager::FindLoginListEntryById(int id) const {
    if (id == 0 || !DataNetPlayerLogin || !DataNetPlayerLogin->m_cDataRes) return nullptr;
    return DataNetPlayerLogin->m_cDataRes->FindRecommendPackage(id);
}

std::optional<LoginPackageAmounts> GameDataManager::GetLoginPackageAmounts(int id) const {
    const NetRecommendPackageRecord* entry = FindLoginListEntryById(id);
    if (entry == nullptr) return std::nullopt;
    LoginPackageAmounts amounts{entry->CashGem(), entry->FreeGem(), entry->Gold(), entry->Chip(), entry->PackWeaponIdx()};
    // The entry's store key leads to a second list that holds the bonuses. Without a match the
    // base amounts stand; with one, gold, chips and free gems rise, while cash gems and the weapon
    // index stay as they are.
    if (const NetPackageRecord* bonus = FindLoginListEntryByKey(entry->StoreKey())) {
        // The server's numbers may be anything; a sum stays in the int range.
        const auto add = [](int a, int b) {
            // The sum is made in 64 bits and then cut: 2147483000 plus 1000 gives 2147483647
            // instead of overflowing.
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
        };
        amounts.Gold = add(amounts.Gold, bonus->GoldBonus());
        amounts.Chip = add(amounts.Chip, bonus->ChipBonus());
        amounts.FreeGem = add(amounts.FreeGem, bonus->FreeGemBonus());
    }
    return amounts;
}
