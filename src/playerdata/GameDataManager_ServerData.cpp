// Writes an account's data, as the migration service hands it out section by section, into the
// save in the forms the device itself writes, then rebuilds the state from the save. The sections
// are read first and written as one save, so a half-moved account never replaces the device's.
#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "playerdata/PlayerSaveStore.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataSection.h"
#include "playerdata/ServerPlayerDataFormat.h"

namespace {

constexpr const char* kTag = "ServerPlayerData";
constexpr int kPetFlagCount = 12;
// A weapon's grade never rises above 3, whatever the service sends.
constexpr int kMaxWeaponGrade = 3;

// The data sections in the order they are applied.
constexpr PlayerDataSection kAppliedSections[] = {
    PlayerDataSection::Goods,        PlayerDataSection::Character,     PlayerDataSection::Pet,
    PlayerDataSection::Player,       PlayerDataSection::PurchaseList,  PlayerDataSection::RecommendList,
    PlayerDataSection::Equipment,    PlayerDataSection::StageNormal,   PlayerDataSection::StageHard,
    PlayerDataSection::Weapon,
};

const char* SectionName(PlayerDataSection section) {
    switch (section) {
        case PlayerDataSection::Goods: return "Goods";
        case PlayerDataSection::Character: return "Character";
        case PlayerDataSection::Pet: return "Pet";
        case PlayerDataSection::Player: return "Player";
        case PlayerDataSection::PurchaseList: return "PurchaseList";
        case PlayerDataSection::RecommendList: return "RecommendList";
        case PlayerDataSection::Equipment: return "Equipment";
        case PlayerDataSection::StageNormal: return "StageNormal";
        case PlayerDataSection::StageHard: return "StageHard";
        case PlayerDataSection::Weapon: return "Weapon";
        default: return "?";
    }
}

// A section body that is not a JSON object ends its section.
nlohmann::json ParseBody(const std::string& body) {
    nlohmann::json json = nlohmann::json::parse(body);
    if (!json.is_object()) throw std::runtime_error("the body is not a JSON object");
    return json;
}

// The service leaves an empty list out of its reply, so a missing list reads as an empty one.
const nlohmann::json& ArrayMember(const nlohmann::json& body, const char* name) {
    // The empty array is static because a reference to it is returned. The other reference points
    // into body, so it is usable only while the parsed body lives.
    static const nlohmann::json none = nlohmann::json::array();
    const auto member = body.find(name);
    if (member == body.end()) return none;
    if (!member->is_array()) throw std::runtime_error(std::string("member ") + name + " is not an array");
    return *member;
}

// The writes of every section, made in one transaction once all sections were read.
class PendingSave {
public:
    template <class T>
    void Put(const std::string& key, const T& value) {
        // The value becomes JSON here, so later changes to the caller's variable do not reach the
        // save. A key put twice stays in the list twice, and the writes run in the order of the
        // Put calls, so the later value is written last.
        values_.emplace_back(key, nlohmann::json(value));
    }
    const std::vector<std::pair<std::string, nlohmann::json>>& Values() const { return values_; }

private:
    std::vector<std::pair<std::string, nlohmann::json>> values_;
};

// Reads a required whole number. A missing member makes at throw, and a text, a flag or 5.0 is
// refused by the type test. The value is read as long long first so that 3000000000 is seen as out
// of range.
int IntOf(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = object.at(name);
    if (!value.is_number_integer()) throw std::runtime_error(std::string("member ") + name + " is not an integer");
    const auto v = value.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw std::runtime_error(std::string("member ") + name + " is out of range");
    return static_cast<int>(v);
}

bool BoolOf(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = object.at(name);
    if (!value.is_boolean()) throw std::runtime_error(std::string("member ") + name + " is not a flag");
    return value.get<bool>();
}

// Limits both ends instead of throwing, for totals of numbers that each passed IntOf. For
// 2000000000 gems plus 2000000000 free gems, the total 4000000000 becomes 2147483647.
std::int32_t ClampToInt32(long long value) {
    return static_cast<std::int32_t>(
        std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Both stage sections share this layout, so the difficulty comes from the caller and goes into the
// record as well as its key. Every member named here is required: an entry that lacks one throws,
// and the whole reply is then dropped, not just that stage.
void ApplyStageRecords(GameDataManager& manager, PendingSave& save, const nlohmann::json& body, int difficulty) {
    for (const nlohmann::json& entry : ArrayMember(body, "stages")) {
        StageClearRecord record(IntOf(entry, "stageIndex"), difficulty);
        record.Cleared = BoolOf(entry, "cleared");
        record.BestPlayTime = static_cast<float>(std::max(IntOf(entry, "bestTime"), 0));
        record.Flag1 = BoolOf(entry, "reward4m");
        record.Flag2 = BoolOf(entry, "reward7m");
        record.Flag3 = BoolOf(entry, "firstClear");
        save.Put(manager.GetStageRecordKey(record.StageIndex, difficulty), GameDataManager::StageRecordToText(record));
    }
}

}  // namespace

// The appliers turn each section into pending writes, and only after the last one succeeds are the
// writes made. A null map returns at once without reloading; the other paths end in
// LoadAllSavedData. The tables must be loaded first, since the character count, stage count,
// products and weapons are looked up in them.
bool GameDataManager::ApplyServerPlayerData(const std::map<PlayerDataSection, std::string>* replies) {
    if (!replies) return false;
    PendingSave save;
    // Purchase counts as the reply gives them, read by the package timers after them.
    std::map<int, int> purchases;

    save.Put(GetSaveKey(SaveKeyType::RECVFREE), std::map<int, std::string>{});

    // A section added to kAppliedSections needs an entry here, or at throws in the loop below and
    // the transfer fails.
    const std::map<PlayerDataSection, std::function<void(const nlohmann::json&)>> appliers = {
        {PlayerDataSection::Goods,
         [&](const nlohmann::json& body) {
             save.Put(GetSaveKey(SaveKeyType::GOLD), IntOf(body, "gold"));
             save.Put(GetSaveKey(SaveKeyType::CHIP), IntOf(body, "chip"));
             const long long gems = static_cast<long long>(IntOf(body, "gem")) + IntOf(body, "freeGem");
             save.Put(GetSaveKey(SaveKeyType::GEM), ClampToInt32(gems));
         }},
        {PlayerDataSection::Character,
         [&](const nlohmann::json& body) {
             const nlohmann::json& list = ArrayMember(body, "characters");
             // Number n sets flag n - 1. With a table of five characters, the list [2, 9] gives
             // true, true, false, false, false: the first is on whatever the reply says, 2 sets
             // the second, and 9 is skipped because it has no flag.
             std::vector<bool> flags(TablePlayer.Count(), false);
             if (!flags.empty()) flags[0] = true;
             for (const nlohmann::json& entry : list) {
                 if (!entry.is_number_integer()) throw std::runtime_error("a character number is not an integer");
                 const long long n = entry.get<long long>();
                 if (n >= 1 && n <= static_cast<long long>(flags.size())) flags[static_cast<std::size_t>(n - 1)] = true;
             }
             save.Put(GetSaveKey(SaveKeyType::UNLOCKED_PLAYER), flags);
         }},
        {PlayerDataSection::Pet,
         [&](const nlohmann::json& body) {
             const nlohmann::json& list = ArrayMember(body, "pets");
             // Unlike the characters, no pet is on by default, so an empty list saves twelve false
             // flags. The list [1, 12, 13] sets the first and the last.
             std::vector<bool> flags(kPetFlagCount, false);
             for (const nlohmann::json& entry : list) {
                 if (!entry.is_number_integer()) throw std::runtime_error("a pet number is not an integer");
                 const long long n = entry.get<long long>();
                 if (n >= 1 && n <= kPetFlagCount) flags[static_cast<std::size_t>(n - 1)] = true;
             }
             save.Put(GetSaveKey(SaveKeyType::UNLOCKED_PET), flags);
         }},
        {PlayerDataSection::Player,
         [&](const nlohmann::json& body) {
             // The lower bound of 1 holds even for an empty stage table, so the limits below
             // cannot cross. With 30 stages, 40 is saved as 30 and 0 as 1.
             const int stageCount = std::max(1, GetStageCount());
             save.Put(GetSaveKey(SaveKeyType::UNLOCKED_STAGE), std::min(std::max(IntOf(body, "unlockedStage"), 1), stageCount));
             save.Put(GetSaveKey(SaveKeyType::SELECT_PLAYER), std::max(IntOf(body, "selectPlayer"), 1));
             const int pet = IntOf(body, "selectPet");
             // Any negative number is stored as -1, the value that GetSelectedPetRow reads as no
             // pet.
             save.Put(GetSaveKey(SaveKeyType::SELECT_PET), pet < 0 ? -1 : pet);
             save.Put(GetSaveKey(SaveKeyType::EQWEAPON), std::max(IntOf(body, "equipWeapon"), 1));
             save.Put(GetSaveKey(SaveKeyType::ACCESSDAYSUM), std::max(IntOf(body, "accessDays"), 0));
             const int attendance = IntOf(body, "lastAttendanceDay");
             save.Put(GetSaveKey(SaveKeyType::LASTRECVATTENDANCEDATE), attendance < 0 ? -1 : attendance);
         }},
        {PlayerDataSection::PurchaseList,
         [&](const nlohmann::json& body) {
             for (const nlohmann::json& entry : ArrayMember(body, "purchases")) {
                 const int product = IntOf(entry, "productIndex");
                 const int count = IntOf(entry, "count");
                 // A count below 1 writes nothing and does not enter purchases, so a package timer
                 // for that product falls back to GetPurchaseCount.
                 if (count < 1) continue;
                 purchases[product] = count;
                 save.Put(GetPurchaseRecordKey(product), count);
             }
         }},
        {PlayerDataSection::RecommendList,
         [&](const nlohmann::json& body) {
             for (const nlohmann::json& entry : ArrayMember(body, "packages")) {
                 const int package = IntOf(entry, "packageId");
                 // The start must be a text even for a package the table does not know, but its
                 // date is parsed only once the product row is found. An unknown package is
                 // skipped; a bad date for a known one fails the section.
                 const nlohmann::json& startValue = entry.at("start");
                 if (!startValue.is_string()) throw std::runtime_error("a package start is not a text");
                 const Ostra79::TableProduct* row = GetProductRow(package);
                 if (!row) continue;
                 const std::optional<engine::DateTime> start =
                     ServerPlayerDataFormat::ParseStart(startValue.get<std::string>());
                 if (!start) throw std::runtime_error("a package start is not a date-time");
                 // Needs PurchaseList to come before RecommendList in kAppliedSections. The counts
                 // of the reply have reached neither the save nor PurchaseRecordDict yet, so they
                 // are looked up here first; only a product not in the reply uses
                 // GetPurchaseCount.
                 const auto sent = purchases.find(package);
                 const int bought = sent != purchases.end() ? sent->second : GetPurchaseCount(package);
                 const CooldownTimerRecord timer(package, *start, row->SaleLimitTime, bought >= 1);
                 save.Put(GetRecommendPackageKey(static_cast<PackageType>(package)), RecommendPackageToText(timer));
             }
         }},
        {PlayerDataSection::Equipment,
         [&](const nlohmann::json& body) {
             for (const nlohmann::json& entry : ArrayMember(body, "equipments")) {
                 const OwnedEquipRecord piece(IntOf(entry, "slot"), IntOf(entry, "tableId"), IntOf(entry, "grade"),
                                              BoolOf(entry, "equipped"));
                 save.Put(GetEquipSlotKey(piece.Slot), OwnedEquipToText(piece));
             }
         }},
        {PlayerDataSection::StageNormal,
         [&](const nlohmann::json& body) { ApplyStageRecords(*this, save, body, static_cast<int>(DifficultyType::Normal)); }},
        {PlayerDataSection::StageHard,
         [&](const nlohmann::json& body) { ApplyStageRecords(*this, save, body, static_cast<int>(DifficultyType::Hard)); }},
        {PlayerDataSection::Weapon,
         [&](const nlohmann::json& body) {
             for (const nlohmann::json& entry : ArrayMember(body, "weapons")) {
                 const auto type = static_cast<WeaponType>(IntOf(entry, "weaponType"));
                 const int index = IntOf(entry, "weaponIndex");
                 const int grade = IntOf(entry, "grade");
                 const Ostra79::TableWeapon* row = GetWeaponTableRow(index);
                 // A type the game does not have would write keys that no weapon reads.
                 const auto& known = PlayerDataEnums::AllWeaponTypes();
                 // Such an entry is skipped without failing the section, while a missing or
                 // non-integer member still fails it, because all three are read before this test.
                 if (!row || std::find(known.begin(), known.end(), type) == known.end()) continue;
                 // The level comes from the table row of the sent weapon index, not from the
                 // reply. The grade is taken from the service, limited so that 5 becomes 3 and -1
                 // becomes 0.
                 save.Put(GetWeaponLevelKey(type), row->LEVEL);
                 save.Put(GetWeaponGradeKey(type), std::clamp(grade, 0, kMaxWeaponGrade));
             }
         }},
    };

    bool everySectionApplied = true;
    for (PlayerDataSection section : kAppliedSections) {
        // A section that was not sent counts as a failure, which differs from one sent with an
        // empty or missing list.
        auto reply = replies->find(section);
        if (reply == replies->end()) {
            engine::Log::Warning(kTag, std::string("section ") + SectionName(section) + " was not sent");
            everySectionApplied = false;
            break;
        }
        try {
            appliers.at(section)(ParseBody(reply->second));
        } catch (const std::exception& e) {
            engine::Log::Error(kTag, std::string("section ") + SectionName(section) + " not applied: " + e.what());
            everySectionApplied = false;
            break;
        }
    }

    // The account and the mark that it has moved go in together; otherwise the device keeps its own
    // save and the next start asks the service again.
    if (everySectionApplied) {
        save.Put(GetSaveKey(SaveKeyType::HASMIGRATIONONREMOVESERVER), true);
        // One group: a write the disk refuses keeps the whole account for the next save, never a part.
        auto saved = GroupSaves();
        for (const auto& [key, value] : save.Values()) Save().SaveJson(key, value);
    }
    if (everySectionApplied) {
        HasMigrationOnRemoveServer = true;
        RecvFreeDict.clear();
        // The counts are merged into the dictionary, so this loop leaves products that the reply
        // does not name untouched. The optional is created only if there is at least one count to
        // store.
        for (const auto& [product, count] : purchases) {
            if (!PurchaseRecordDict) PurchaseRecordDict.emplace();
            (*PurchaseRecordDict)[product] = count;
        }
    }
    // Runs after a failure too, so the members are rebuilt from the device's own save, which the
    // failed transfer did not write to.
    LoadAllSavedData();
    return everySectionApplied;
}
