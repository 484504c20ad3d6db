/*
 * Turns the manager's members into keyed values in the player's save store and rebuilds them from
 * it at start. Key patterns come from the save-key table and are filled with an index or enum
 * name; compound records become one separated text each, written and parsed by paired functions
 * that must agree on field order. LoadAllSavedData runs the loaders in a fixed order inside one
 * grouped save, with plain values first because later steps use them, and then tells the player of
 * any damage. The key and value check is a pass of its own that belongs before the first write.
 * The Save methods take the key from the record itself, so its identifying fields must be right
 * before the call.
 */
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionBookLink.h"
#include "playerdata/PlayerSaveStore.h"
#include "playerdata/PlayerDataScenePort.h"
#include "playerdata/RecordText.h"
#include "playerdata/SavedValueReader.h"

namespace {

constexpr std::string_view kTag = "GameDataManager";
// Ids passed to GetText by TellSaveNotice; each of the three texts takes one file name as its
// argument.
constexpr int kTxtSaveDamaged = 5105;
constexpr int kTxtSaveLogKeptAside = 5106;
constexpr int kTxtSaveLogDamaged = 5107;

// These words are part of the stored stage text, so ParseDifficulty has to know every one of them.
// Numbers other than 1 and 2 collapse into "None" and come back as 0.
std::string_view DifficultyName(int difficulty) {
    switch (difficulty) {
        case 1: return "Normal";
        case 2: return "Hard";
        default: return "None";
    }
}

// The words are tried first, then a plain number, so both "Hard" and "2" give 2. A piece that is
// neither leaves the caller's fallback in force.
int ParseDifficulty(std::string_view text, int fallback) {
    if (text == "Normal") return 1;
    if (text == "Hard") return 2;
    if (text == "None") return 0;
    return RecordText::ParseInt(text).value_or(fallback);
}

// An empty optional leaves the field untouched, which is how the parsers and loaders keep a
// default without naming it again.
template <class T>
void ReadInto(T& field, std::optional<T> value) {
    if (value) field = *value;
}

// A stored record text; a value of another type reads as the empty text (the record's defaults).
std::string StoredText(PlayerSaveStore& save, const std::string& key) {
    return SavedValueReader::Read<std::string>(save, key, std::string());
}

// The first character only.
std::vector<bool> DefaultUnlockedPlayers() {
    // Twelve entries, index 0 being the first character. The same list serves a first start and
    // the fallback for a stored list that does not read.
    std::vector<bool> list(12, false);
    list[0] = true;
    return list;
}

// Whether the device could hold 60 frames a second, for the first start's frame-rate choice.
DeviceGraphicsInfo& GraphicsInfo() {
    // A function-local static is built on first use, so the setter and the loader may reach it in
    // either order. There is one value for the whole program, not one for each manager.
    static DeviceGraphicsInfo info;
    return info;
}

}  // namespace

// Has to be called before LoadAllSavedData to count: LoadPlainValues looks at the info once, while
// choosing the frame-rate default, and a later call does not revisit that choice.
void GameDataManager::SetDeviceGraphicsInfo(DeviceGraphicsInfo info) { GraphicsInfo() = info; }

// --- keys ---

std::string GameDataManager::GetSaveKey(SaveKeyType type) const {
    // A type without a table row yields an empty key. IsKnownSaveKey skips such patterns; the
    // other callers use the text as it is.
    const Ostra79::TableSaveKey* row = GetSaveKeyRow(static_cast<int>(type));
    return row ? row->KEY : std::string();
}

// With the pattern "MISSION_{0}", index 7 gives "MISSION_7".
std::string GameDataManager::GetMissionKey(int missionIndex) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_MISSION), missionIndex);
}

// The two reward entries share one pattern and differ in the number alone: 1 for daily, 2 for the
// other, which LoadMissionBook uses for the weekly marks.
std::string GameDataManager::GetMissionPointRewardKey(bool isDaily) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_MISSIONPOINTREWARD), isDaily ? 1 : 2);
}

// Slots count from 1, as in LoadOwnedEquipment; the slot in the key, not the one in the text,
// decides where a piece belongs.
std::string GameDataManager::GetEquipSlotKey(int slot) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_EQLIST), slot);
}

// The difficulty tag is the letter itself: "h" for Hard, "n" for every other difficulty.
std::string GameDataManager::GetStageRecordKey(int stageIndex, int difficulty) const {
    // Stage 3 on Hard ends up as "STAGE_RECORD_3_h" and on Normal as "STAGE_RECORD_3_n".
    // Difficulty 0 also takes "n" and so shares the Normal entry.
    const std::string tag = engine::Format::String("{0}", difficulty == static_cast<int>(DifficultyType::Hard) ? "h" : "n");
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_STAGE_RECORD), stageIndex, tag);
}

// The key carries the enum's name, not its number. Changing a name that NameOf returns would cut
// off levels stored under the old one, and LoadWeapons would then use its defaults.
std::string GameDataManager::GetWeaponLevelKey(WeaponType weaponType) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_WLEVEL), PlayerDataEnums::NameOf(weaponType));
}

std::string GameDataManager::GetWeaponGradeKey(WeaponType weaponType) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_WGRADE), PlayerDataEnums::NameOf(weaponType));
}

std::string GameDataManager::GetPurchaseRecordKey(int productIndex) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_PURCHASELIST), productIndex);
}

std::string GameDataManager::GetShopPackRedDotKey(PackageType packageType) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_SHOPPACKREDDOT), PlayerDataEnums::NameOf(packageType));
}

// Saving reaches this key through the timer's PackageId cast to PackageType, loading through the
// enum list, so the id in a timer must be the enum's own value.
std::string GameDataManager::GetRecommendPackageKey(PackageType packageType) const {
    return engine::Format::String(GetSaveKey(SaveKeyType::FMT_RECOMMPACK), PlayerDataEnums::NameOf(packageType));
}

// --- record texts ---
// Fields are joined by their separator, none after the last (texts of an earlier build that ended
// in one read the same). A reader keeps the constructed value of any field whose piece is missing
// or does not read (only a damaged save has such pieces).

namespace {

// Nothing is escaped: a field that contained the separator would shift all later pieces when read
// back.
std::string JoinFields(std::initializer_list<std::string> fields, char separator) {
    std::string text;
    for (const std::string& field : fields) {
        // Compares addresses, not texts, so a later field equal to the first still gets its
        // separator.
        if (&field != fields.begin()) text += separator;
        text += field;
    }
    return text;
}

}  // namespace

// Position is the format: ParseStageRecord reads pieces 0 to 6 in exactly this order. Stage 3 on
// Hard begins "3/Hard/". A new field belongs at the end, where older texts simply lack it and keep
// the default.
std::string GameDataManager::StageRecordToText(const StageClearRecord& r) {
    return JoinFields({RecordText::Int(r.StageIndex), std::string(DifficultyName(r.Difficulty)),
                       RecordText::Bool(r.Cleared), RecordText::Float(r.BestPlayTime), RecordText::Bool(r.Flag1),
                       RecordText::Bool(r.Flag2), RecordText::Bool(r.Flag3)},
                      '/');
}

StageClearRecord GameDataManager::ParseStageRecord(const std::string& text) {
    StageClearRecord r;
    if (text.empty()) return r;
    const std::vector<std::string_view> p = RecordText::Split(text, '/');
    // An index past the last piece gives an empty view instead of reading beyond the vector, so a
    // text cut short is still parsed as far as it goes. The pieces are views and must not outlive
    // the text.
    auto at = [&](std::size_t i) { return i < p.size() ? p[i] : std::string_view(); };
    ReadInto(r.StageIndex, RecordText::ParseInt(at(0)));
    // The record's constructed difficulty is passed as the fallback, giving this field the same
    // keep-the-default behaviour that ReadInto gives the others.
    r.Difficulty = ParseDifficulty(at(1), r.Difficulty);
    ReadInto(r.Cleared, RecordText::ParseBool(at(2)));
    ReadInto(r.BestPlayTime, RecordText::ParseFloat(at(3)));
    ReadInto(r.Flag1, RecordText::ParseBool(at(4)));
    ReadInto(r.Flag2, RecordText::ParseBool(at(5)));
    ReadInto(r.Flag3, RecordText::ParseBool(at(6)));
    return r;
}

std::string GameDataManager::OwnedEquipToText(const OwnedEquipRecord& r) {
    // An enum value without a name is written as "None", so its place in the text is not left
    // blank.
    auto name = [](std::string_view n) { return n.empty() ? std::string("None") : std::string(n); };
    return JoinFields({RecordText::Int(r.Slot), RecordText::Int(r.TableId), RecordText::Bool(r.Equipped),
                       RecordText::Int(r.Level), name(PlayerDataEnums::NameOf(static_cast<GradeType>(r.Grade))),
                       name(PlayerDataEnums::NameOf(static_cast<EquipPartType>(r.Part))),
                       name(PlayerDataEnums::NameOf(static_cast<EquipSetType>(r.SetClass)))},
                      '/');
}

OwnedEquipRecord GameDataManager::ParseOwnedEquip(const std::string& text) {
    OwnedEquipRecord r;
    if (text.empty()) return r;
    const std::vector<std::string_view> p = RecordText::Split(text, '/');
    auto at = [&](std::size_t i) { return i < p.size() ? p[i] : std::string_view(); };
    ReadInto(r.Slot, RecordText::ParseInt(at(0)));
    ReadInto(r.TableId, RecordText::ParseInt(at(1)));
    ReadInto(r.Equipped, RecordText::ParseBool(at(2)));
    ReadInto(r.Level, RecordText::ParseInt(at(3)));
    // Grade, part and set are numbers in the record but names in the text. A name the enum parser
    // does not accept leaves the constructed number in place.
    if (auto g = PlayerDataEnums::ParseGradeType(at(4))) r.Grade = static_cast<int>(*g);
    if (auto part = PlayerDataEnums::ParseEquipPartType(at(5))) r.Part = static_cast<int>(*part);
    if (auto set = PlayerDataEnums::ParseEquipSetType(at(6))) r.SetClass = static_cast<int>(*set);
    return r;
}

// Uses '|' where the other records here use '/'; ParseRecommendPackage must split on the same
// character.
std::string GameDataManager::RecommendPackageToText(const CooldownTimerRecord& r) {
    return JoinFields({RecordText::Int(r.PackageId), engine::Format::DateTimeText(r.Start),
                       RecordText::Int(r.Duration), RecordText::Bool(r.Bought)},
                      '|');
}

CooldownTimerRecord GameDataManager::ParseRecommendPackage(const std::string& text) {
    CooldownTimerRecord r;
    if (text.empty()) return r;
    const std::vector<std::string_view> p = RecordText::Split(text, '|');
    auto at = [&](std::size_t i) { return i < p.size() ? p[i] : std::string_view(); };
    ReadInto(r.PackageId, RecordText::ParseInt(at(0)));
    // The start is read by the counterpart of DateTimeText used when writing; if it does not read,
    // the constructed start stays while the other pieces are still taken.
    ReadInto(r.Start, engine::Format::ParseDateTimeText(at(1)));
    ReadInto(r.Duration, RecordText::ParseInt(at(2)));
    ReadInto(r.Bought, RecordText::ParseBool(at(3)));
    return r;
}

// Takes a share in the caller's record. Later changes to that object show in BattleRecord but
// reach the save only through another write.
void GameDataManager::SaveBattleRecord(std::shared_ptr<StageRunRecord> record) {
    BattleRecord = std::move(record);
    // Null means no run: a default record replaces it, so BattleRecord can be dereferenced below
    // and the stored text of the previous run is overwritten.
    if (!BattleRecord) BattleRecord = std::make_shared<StageRunRecord>();
    Save().Save(GetSaveKey(SaveKeyType::BATTLE_DATA), StageRunRecord::ToText(*BattleRecord));
}

void GameDataManager::SaveRecommendPackage(const CooldownTimerRecord& timer) {
    Save().Save(GetRecommendPackageKey(static_cast<PackageType>(timer.PackageId)), RecommendPackageToText(timer));
}

// The key follows piece.Slot, so two pieces with the same slot would overwrite each other's entry.
void GameDataManager::SaveEquip(const OwnedEquipRecord& piece) {
    Save().Save(GetEquipSlotKey(piece.Slot), OwnedEquipToText(piece));
}

// Stage index and difficulty pick the entry, which is why LoadStageRecords forces both to match
// the key after parsing.
void GameDataManager::SaveStageRecord(const StageClearRecord& record) {
    Save().Save(GetStageRecordKey(record.StageIndex, record.Difficulty), StageRecordToText(record));
}

// --- the load step ---

// What the load step writes (a first start's values, defaults put in place) is one save.
void GameDataManager::LoadAllSavedData() {
    {
        // Held for the inner block alone, so the grouped save is over before TellSaveNotice turns
        // to the player.
        auto saved = GroupSaves();
        LoadPlainValues();
        LoadRecommendPackages();
        LoadBattleRecord();
        LoadMissionBook();
        LoadOwnedEquipment();
        LoadUnlockLists();
        LoadStageRecords();
        LoadWeapons();
        LoadPurchaseRecordsAndRedDots();
        // Set after the last loader; an exception from any of them leaves it as it was and skips
        // the notice too.
        IsInitialized = true;
    }
    TellSaveNotice();
}

// Whether the game writes a value under this key: one of the save-key table's keys, or one its
// pattern keys make ("MISSION_{0}", "STAGE_RECORD_{0}_{1}").
bool GameDataManager::IsKnownSaveKey(const std::string& key) const {
    // Starts at 1, so enum value 0 is not treated as a key type, and stops before the count.
    for (int v = 1; v < SaveKeyTypeCount; ++v) {
        const std::string pattern = GetSaveKey(static_cast<SaveKeyType>(v));
        // A missing row would otherwise make an empty key count as known.
        if (pattern.empty()) continue;
        const std::size_t first = pattern.find("{0}");
        if (first == std::string::npos) {
            if (key == pattern) return true;
            continue;
        }
        // Everything from the first "{0}" to the last brace is the variable part.
        // "STAGE_RECORD_{0}_{1}" gives the head "STAGE_RECORD_" and an empty tail.
        const std::string head = pattern.substr(0, first);
        const std::size_t last = pattern.rfind('}');
        const std::string tail = pattern.substr(last + 1);
        // The strict size test demands at least one character for the variable part and stops head
        // and tail from matching the same characters: "STAGE_RECORD_3_h" passes, the bare
        // 13-character "STAGE_RECORD_" does not. What stands in between is not examined.
        if (key.size() > head.size() + tail.size() && key.starts_with(head) && key.ends_with(tail)) return true;
    }
    return false;
}

// Before anything is written: every stored value reads, and every key is one the game writes. A
// key that is none of them is what a changed byte in a key name leaves (the value it held is then
// missing and would read as a new game's): damage, kept and told, not a new start.
void GameDataManager::CheckSavedValues() {
    PlayerSaveStore& save = Save();
    for (const std::string& key : save.Keys()) {
        if (!IsKnownSaveKey(key)) {
            save.NoteDamage(key, "no value of the game is saved under this key");
            continue;
        }
        // The loaded value is dropped; what matters is whether reading it throws.
        try {
            (void)save.TryLoadJson(key);
        } catch (const engine::IoError& e) {
            // An error that is not damage is passed on and ends the check, so a failed read is not
            // recorded as a spoiled value.
            if (!SavedValueReader::IsDamage(e)) throw;
            save.NoteDamage(key, e.what());
        }
    }
}

// The player hears once of a damaged save (and where its copy is) and of saves found without their
// file and kept aside.
void GameDataManager::TellSaveNotice() {
    // Taking the notice removes it from the store, so a second call finds nothing to show.
    std::optional<PlayerSaveStore::Notice> notice = Save().TakeNotice();
    if (!notice) return;
    // Shows the file name without its folders: "saves/old/a.log" becomes "a.log".
    auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
    std::string text;
    // Several problems share one message, with a blank line between them and none before the
    // first.
    auto add = [&text](const std::string& line) { text += (text.empty() ? "" : "\n\n") + line; };
    if (!notice->KeptLog.empty()) add(GetText(kTxtSaveLogKeptAside, {name(notice->KeptLog)}));
    if (!notice->DamagedLog.empty()) add(GetText(kTxtSaveLogDamaged, {name(notice->DamagedLog)}));
    if (!notice->DamagedCopy.empty()) add(GetText(kTxtSaveDamaged, {name(notice->DamagedCopy)}));
    PortSlot<PlayerDataScenePort>::Get().ShowSaveProblem(text);
}

void GameDataManager::LoadPlainValues() {
    PlayerSaveStore& s = Save();
    auto key = [this](SaveKeyType t) { return GetSaveKey(t); };

    // Existence is tested apart from reading so that today's day is written just when the key is
    // absent. An entry that does not read also yields today, but stays as stored.
    if (s.KeyExists(key(SaveKeyType::FIRSTLOGINDAY))) {
        FirstLoginDay = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::FIRSTLOGINDAY), Now().DayOfYear());
    } else {
        FirstLoginDay = Now().DayOfYear();
        s.Save(key(SaveKeyType::FIRSTLOGINDAY), FirstLoginDay);
    }
    // These three keep the member's current value when nothing can be read, unlike the reads
    // below, which put a fixed default in place.
    ReadInto(LastNoticeRecv, SavedValueReader::TryRead<std::int32_t>(s, key(SaveKeyType::LASTNOTICERECV)));
    ReadInto(NoticeStr, SavedValueReader::TryRead<std::string>(s, key(SaveKeyType::NOTICESTR)));
    ReadInto(AdFree, SavedValueReader::TryRead<bool>(s, key(SaveKeyType::ADFREE)));

    SetBgmMute(SavedValueReader::Read<bool>(s, key(SaveKeyType::BGM_MUTE), false));
    SetSfxMute(SavedValueReader::Read<bool>(s, key(SaveKeyType::SFX_MUTE), false));
    const DeviceGraphicsInfo& gpu = GraphicsInfo();
    // Both limits are strict and both must hold: 5001 MB with a subgroup size of 64 qualifies,
    // 8000 MB with 32 does not. The result is merely the default, so a stored FPS60 choice wins
    // over it.
    const bool strongDevice = gpu.GraphicsMemoryMB > 5000 && gpu.ComputeSubGroupSize > 63;
    SetFps60(SavedValueReader::Read<bool>(s, key(SaveKeyType::FPS60), strongDevice));

    Vibration = SavedValueReader::Read<bool>(s, key(SaveKeyType::VIBRATION), true);
    CheckCoppa = SavedValueReader::Read<bool>(s, key(SaveKeyType::CHECKCOPPA), false);
    LastLogin = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::LASTLOGIN), -1);
    ConsecutiveFailCnt = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::CONSECUTIVEFAILCNT), 0);
    NewUnlockByStageClearW = SavedValueReader::Read<std::string>(s, key(SaveKeyType::NEWUNLOCKBYSTAGECLEAR_W), std::string());
    LastPurchaseDailyPackOnShop = SavedValueReader::Read<std::string>(s, key(SaveKeyType::LASTPURCHASEDAILYPACKONSHOP), std::string());
    RecvFreeDict = SavedValueReader::Read<std::map<int, std::string>>(s, key(SaveKeyType::RECVFREE), {});
    GoldCount = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::GOLD), 0);
    GemCount = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::GEM), 0);
    ChipCount = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::CHIP), 0);
    // LoadBattleRecord falls back on this stage, so it has to be filled before that step runs.
    UnlockedStage = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::UNLOCKED_STAGE), 1);
    SelectPlayer = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::SELECT_PLAYER), 1);
    SelectPet = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::SELECT_PET), -1);
    AccessDaySum = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::ACCESSDAYSUM), 0);
    LastRecvAttendanceDate = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::LASTRECVATTENDANCEDATE), -1);
    EquippedWeapon = SavedValueReader::Read<std::int32_t>(s, key(SaveKeyType::EQWEAPON), 1);
}

// The daily shop pack's timer restarts at every load; its saved entry is never read.
void GameDataManager::LoadRecommendPackages() {
    // Replaces any dictionary from an earlier load with an empty one, so old timers do not survive
    // a reload.
    RecommendPackageDict.emplace();
    const auto daily = PackageType::ShopPack_Daily;
    RecommendPackageDict->emplace(daily, CooldownTimerRecord(static_cast<int>(daily), Now(), 86400, false));
    for (PackageType package : PlayerDataEnums::AllPackageTypes()) {
        // The daily pack was entered above, so this test is what keeps its saved entry out.
        if (RecommendPackageDict->count(package) != 0) continue;
        const std::string key = GetRecommendPackageKey(package);
        // A package without a saved timer gets no entry at all, which callers can tell apart from
        // a timer with default values.
        if (!Save().KeyExists(key)) continue;
        RecommendPackageDict->emplace(package, ParseRecommendPackage(StoredText(Save(), key)));
    }
}

void GameDataManager::LoadBattleRecord() {
    const std::string key = GetSaveKey(SaveKeyType::BATTLE_DATA);
    if (Save().KeyExists(key)) {
        BattleRecord = std::make_shared<StageRunRecord>(StageRunRecord::Parse(StoredText(Save(), key)));
    } else {
        // BattleRecord is filled on both paths, so the lines below may use it without a null
        // check.
        BattleRecord = std::make_shared<StageRunRecord>();
    }
    BattleWeaponSkillLevels = BattleRecord->WeaponSkillLevels;
    BattleActiveSkills = BattleRecord->ActiveSkills;
    BattlePassiveSkills = BattleRecord->PassiveSkills;
    PlayerDataScenePort& scene = PortSlot<PlayerDataScenePort>::Get();
    // A stored run brings back its own stage and difficulty. Otherwise the choice is UnlockedStage
    // on Normal, which with a new save is stage 1.
    if (BattleRecord->IsValid()) {
        scene.SetStageChoice(BattleRecord->StageIndex, BattleRecord->Difficulty);
    } else {
        scene.SetStageChoice(UnlockedStage, static_cast<int>(DifficultyType::Normal));
    }
}

void GameDataManager::LoadMissionBook() {
    MissionBookLink::SavedKeys keys;
    keys.DailyStamp = GetSaveKey(SaveKeyType::MISSION_RECV_DAILY);
    keys.WeeklyStamp = GetSaveKey(SaveKeyType::MISSION_RECV_WEEKLY);
    keys.DailyMarks = GetMissionPointRewardKey(true);
    keys.WeeklyMarks = GetMissionPointRewardKey(false);
    // Captures this, so the key function must not be called once the manager is gone.
    keys.MissionKey = [this](int index) { return GetMissionKey(index); };
    MissionBook = MissionBookLink::Load(Save(), keys, GetMissionRows());
}

// The link borrows the pointer for the call; MissionBook keeps ownership.
void GameDataManager::AddMissionProgress(MissionType type, int amount) {
    MissionBookLink::AddProgress(MissionBook.get(), static_cast<int>(type), amount);
}

// A damaged entry (no valid slot and id) is left in the save but not taken into the list.
void GameDataManager::LoadOwnedEquipment() {
    OwnedEquipList.clear();
    // Slots run from 1 up to and including the maximum, and empty ones are skipped, so a position
    // in OwnedEquipList is not a slot: pieces in slots 1 and 4 sit at indexes 0 and 1.
    for (int slot = 1; slot <= GameTuningConstants::MaxEquipmentCount; ++slot) {
        const std::string key = GetEquipSlotKey(slot);
        if (!Save().KeyExists(key)) continue;
        auto piece = std::make_shared<OwnedEquipRecord>(ParseOwnedEquip(StoredText(Save(), key)));
        // Judged before the slot is corrected below; the other order would supply the very slot
        // whose absence marks the entry as damaged.
        if (!piece->IsValid()) {
            engine::Log::Warning(kTag, "unreadable equipment entry at slot " + std::to_string(slot));
            continue;
        }
        // A piece is where its key puts it: one naming another slot would be saved there as well.
        if (piece->Slot != slot) {
            // If the key of slot 4 holds a piece naming 7, the note mentions 7 and the piece
            // continues as 4. The message must be built before the assignment. The stored text
            // changes when SaveEquip next writes the piece.
            Save().NoteDamage(key, "it names slot " + std::to_string(piece->Slot));
            piece->Slot = slot;
        }
        OwnedEquipList.push_back(std::move(piece));
    }
}

void GameDataManager::LoadUnlockLists() {
    const std::string playerKey = GetSaveKey(SaveKeyType::UNLOCKED_PLAYER);
    if (Save().KeyExists(playerKey)) {
        // A stored list that does not read gives the default for this session without being
        // written over here.
        UnlockedPlayerList = SavedValueReader::Read<std::vector<bool>>(Save(), playerKey, DefaultUnlockedPlayers());
    } else {
        UnlockedPlayerList = DefaultUnlockedPlayers();
        Save().Save(playerKey, UnlockedPlayerList);
    }
    const std::string petKey = GetSaveKey(SaveKeyType::UNLOCKED_PET);
    if (Save().KeyExists(petKey)) {
        UnlockedPetList = SavedValueReader::Read<std::vector<bool>>(Save(), petKey, std::vector<bool>(12, false));
    } else {
        // Unlike the characters, no pet is unlocked at the start, so all twelve entries are false.
        UnlockedPetList.assign(12, false);
        Save().Save(petKey, UnlockedPetList);
    }
}

void GameDataManager::LoadStageRecords() {
    for (int difficulty : {static_cast<int>(DifficultyType::Normal), static_cast<int>(DifficultyType::Hard)}) {
        // A reference to the manager's own table, so clearing and filling act on it directly;
        // StageTableOf has to return a table for both difficulties.
        std::map<int, StageClearRecord>& dict = *StageTableOf(difficulty);
        dict.clear();
        for (const Ostra79::TableStage& row : TableStage) {
            const std::string key = GetStageRecordKey(row.STAGE_INDEX, difficulty);
            // Stages without a saved entry still get a blank record, so each stage in the table
            // can be looked up under both difficulties.
            StageClearRecord record(row.STAGE_INDEX, difficulty);
            if (Save().KeyExists(key)) {
                record = ParseStageRecord(StoredText(Save(), key));
                // The key outranks the text: an entry under stage 3 Hard that reads "5/Normal/..."
                // becomes stage 3 Hard. Otherwise the next SaveStageRecord would write it over
                // stage 5. No damage is noted for such a mismatch.
                record.StageIndex = row.STAGE_INDEX;
                record.Difficulty = difficulty;
            }
            dict.emplace(row.STAGE_INDEX, record);
        }
    }
}

void GameDataManager::LoadWeapons() {
    WeaponLevelDict.clear();
    WeaponGradeDict.clear();
    for (WeaponType type : PlayerDataEnums::AllWeaponTypes()) {
        // The pistol starts at level 1 and every other weapon at 0, while grades start at 1 for
        // all. These defaults are not written to the save here.
        WeaponLevelDict[type] = SavedValueReader::Read<std::int32_t>(Save(), GetWeaponLevelKey(type), type == WeaponType::Pistol ? 1 : 0);
        WeaponGradeDict[type] = SavedValueReader::Read<std::int32_t>(Save(), GetWeaponGradeKey(type), 1);
    }
}

// Purchase counts and cleared red dots are read back, so that a restart neither forgets what was
// bought (the VIP packages count it) nor shows a cleared red dot again.
void GameDataManager::LoadPurchaseRecordsAndRedDots() {
    // The product table drives the loop, so a count stored for a product no longer listed there
    // stays in the save but is not loaded.
    for (const Ostra79::TableProduct& row : TableProduct) {
        const std::string key = GetPurchaseRecordKey(row.ProductIndex);
        if (!Save().KeyExists(key)) continue;
        // The dictionary is created with the first stored count; when none is stored, this step
        // does not create one.
        if (!PurchaseRecordDict) PurchaseRecordDict.emplace();
        (*PurchaseRecordDict)[row.ProductIndex] = SavedValueReader::Read<std::int32_t>(Save(), key, 0);
    }
    for (PackageType package : PlayerDataEnums::AllPackageTypes()) {
        const std::string key = GetShopPackRedDotKey(package);
        if (!Save().KeyExists(key)) continue;
        // Follows the purchase counts: a package without a stored value has no entry, which
        // differs from an entry holding false.
        if (!ShopPackRedDotDict) ShopPackRedDotDict.emplace();
        (*ShopPackRedDotDict)[package] = SavedValueReader::Read<bool>(Save(), key, false);
    }
}

// Removes the whole save file; a fresh, empty one takes its place for later saves.
void GameDataManager::DeleteAllSavedData() { Save().DeleteFile(); }
