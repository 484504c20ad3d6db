/*
 * Keeps each weapon's level and grade, the equipped weapon and the list of newly unlocked weapons,
 * and answers what can be upgraded. Levels and grades live in dictionaries whose missing entries
 * read as level 0 and grade 1; the upgrade methods change existing entries and do not create new
 * ones. Table row numbers are worked out from type, grade and level whenever they are needed, so
 * they follow each upgrade. Every change is written to the save in the same call.
 */
#include <algorithm>

#include "playerdata/PlayerSaveStore.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataScenePort.h"

namespace {

constexpr int kMaxWeaponGrade = 3;

// The newly-unlocked names are kept as a comma-separated list and compared whole, so that one
// weapon's name inside another's (Rifle in LuckyRifle) is never taken for it.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        // Empty pieces are dropped, so "A,,B" gives two names and an empty text gives none.
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The reverse of SplitNames; a name must not contain a comma itself, or it would come back as two.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ',';
        text += name;
    }
    return text;
}

// Grades count from 1 and list positions from 0: for a cell holding 20, 40 and 60, grade 2 reads
// 40. A grade outside the list is capped at level 1.
int CapFromCell(const std::string& cell, int grade) {
    const std::vector<int> caps = CommonExtensionUtil::SplitToIntList(cell, '/', true);
    if (grade < 1 || static_cast<std::size_t>(grade) > caps.size()) return 1;
    return caps[static_cast<std::size_t>(grade - 1)];
}

}  // namespace

int GameDataManager::GetWeaponLevel(WeaponType type) const {
    auto it = WeaponLevelDict.find(type);
    return it == WeaponLevelDict.end() ? 0 : it->second;
}

// An entry at level 0 is a known weapon the player does not have yet.
bool GameDataManager::IsWeaponOwned(WeaponType type) const { return GetWeaponLevel(type) > 0; }

// The level is stored as given, without a check against the grade's cap.
void GameDataManager::SetWeaponLevel(WeaponType type, int level) {
    auto it = WeaponLevelDict.find(type);
    if (it == WeaponLevelDict.end()) return;
    it->second = level;
    Save().Save(GetWeaponLevelKey(type), level);
}

// The sound plays even for a type without an entry, but the mission step counts only when a level
// is really gained. Neither the cap nor a price is looked at here, so callers must settle both
// first.
void GameDataManager::WeaponLevelUp(WeaponType type) {
    PortSlot<PlayerDataScenePort>::Get().PlaySound(SoundType::WeaponLevelup, 0.0f);
    auto it = WeaponLevelDict.find(type);
    if (it == WeaponLevelDict.end()) return;
    AddMissionProgress(MissionType::WeaponLvUp, 1);
    ++it->second;
    Save().Save(GetWeaponLevelKey(type), it->second);
}

int GameDataManager::GetWeaponGrade(WeaponType type) const {
    auto it = WeaponGradeDict.find(type);
    return it == WeaponGradeDict.end() ? 1 : it->second;
}

// The mission step counts even for a type without an entry; the grade itself stops at 3.
void GameDataManager::WeaponGradeUp(WeaponType type) {
    AddMissionProgress(MissionType::WeaponGradeUp, 1);
    auto it = WeaponGradeDict.find(type);
    if (it == WeaponGradeDict.end()) return;
    // At grade 3 the minimum of 4 and 3 leaves the grade as it is. No chips are taken here.
    it->second = std::min(it->second + 1, kMaxWeaponGrade);
    Save().Save(GetWeaponGradeKey(type), it->second);
}

// The price comes from the row of the present grade, so the step from 2 to 3 is priced by the
// grade 2 row. Holding exactly the price is enough.
bool GameDataManager::CanWeaponGradeUp(WeaponType type) const {
    const int grade = GetWeaponGrade(type);
    const Ostra79::TableWeaponSkill* row =
        GetWeaponSkillRow(GameTuningConstants::MakeWeaponSkillIndex(static_cast<int>(type), grade, 1));
    if (row == nullptr) return false;
    if (!IsWeaponOwned(type)) return false;
    // Grades 1 and 2 can still rise; 3 is the last.
    if (grade > kMaxWeaponGrade - 1) return false;
    return ChipCount >= row->CHIP_PRICE;
}

bool GameDataManager::HasAnyWeaponGradeUp() const {
    const auto& all = PlayerDataEnums::AllWeaponTypes();
    return std::any_of(all.begin(), all.end(), [this](WeaponType t) { return CanWeaponGradeUp(t); });
}

int GameDataManager::GetWeaponMaxLevelForGrade(int grade) const { return CapFromCell(ConfigRow.MAX_LV_WEAPON, grade); }

int GameDataManager::GetWeaponMaxLevel(WeaponType type) const { return GetWeaponMaxLevelForGrade(GetWeaponGrade(type)); }

// Type 2 at level 15 gives 102015. An unowned weapon uses level 1, giving 102001, so it can still
// be looked up. Levels have to stay below 1000, or the number would run into the next type's
// range.
int GameDataManager::GetWeaponIdFor(WeaponType type) const {
    return 100000 + static_cast<int>(type) * 1000 + std::max(GetWeaponLevel(type), 1);
}

int GameDataManager::GetEquippedWeaponId() const { return GetWeaponIdFor(static_cast<WeaponType>(EquippedWeapon)); }

const Ostra79::TableWeapon* GameDataManager::GetEquippedWeaponRow() const {
    return GetWeaponTableRow(GetEquippedWeaponId());
}

// Ownership is not checked; the type is kept as a plain number and turned back when read.
void GameDataManager::SetEquippedWeapon(WeaponType type) {
    EquippedWeapon = static_cast<int>(type);
    Save().Save(GetSaveKey(SaveKeyType::EQWEAPON), EquippedWeapon);
}

bool GameDataManager::IsWeaponNewlyUnlocked(WeaponType type) const {
    const std::string_view name = PlayerDataEnums::NameOf(type);
    if (name.empty()) return false;
    const std::vector<std::string> names = SplitNames(NewUnlockByStageClearW);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A name already listed is neither added again nor saved again.
void GameDataManager::AddWeaponNewlyUnlocked(WeaponType type) {
    const std::string_view name = PlayerDataEnums::NameOf(type);
    if (name.empty() || IsWeaponNewlyUnlocked(type)) return;
    std::vector<std::string> names = SplitNames(NewUnlockByStageClearW);
    names.emplace_back(name);
    NewUnlockByStageClearW = JoinNames(names);
    Save().Save(GetSaveKey(SaveKeyType::NEWUNLOCKBYSTAGECLEAR_W), NewUnlockByStageClearW);
}

void GameDataManager::ClearWeaponNewlyUnlocked(WeaponType type) {
    // Without this name in the list there is nothing to remove, and the save is left alone.
    if (!IsWeaponNewlyUnlocked(type)) return;
    const std::string_view name = PlayerDataEnums::NameOf(type);
    std::vector<std::string> names = SplitNames(NewUnlockByStageClearW);
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    NewUnlockByStageClearW = JoinNames(names);
    Save().Save(GetSaveKey(SaveKeyType::NEWUNLOCKBYSTAGECLEAR_W), NewUnlockByStageClearW);
}

// Asks by known type, so a stored name that matches no weapon type does not count.
bool GameDataManager::HasAnyWeaponNewlyUnlocked() const {
    const auto& all = PlayerDataEnums::AllWeaponTypes();
    return std::any_of(all.begin(), all.end(), [this](WeaponType t) { return IsWeaponNewlyUnlocked(t); });
}

// Equipment caps use the same cell format as weapon caps, from a cell of their own.
int GameDataManager::GetEquipMaxLevelForGrade(int grade) const { return CapFromCell(ConfigRow.MAX_LV_EQUIPMENT, grade); }
