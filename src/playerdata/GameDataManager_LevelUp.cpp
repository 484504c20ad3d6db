/*
 * Draws the choices offered at a level-up and keeps the skills held in the current battle.
 * BuildLevelUpChoices asks each of three pickers for one candidate and lets PickFallbackChoice
 * fill the places left; a picker returns -1 when nothing fits. An exclusion list handed from pick
 * to pick keeps a choice from appearing twice. Picking changes no skill: a choice takes effect
 * through the AddBattle methods, and the next draw reads the changed arrays. Skill ids carry kind
 * and level in their digits, so 103004 is active kind 3 at level 4.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"

namespace {

constexpr int kMaxTier = 3;
constexpr float kRaiseHeldSkillChance = 0.225f;

// A null list excludes nothing. Weapon tiers 1 to 3 and skill ids above 100000 can share one list
// because their numbers do not overlap.
bool Excluded(const std::vector<int>* exclusion, int value) {
    return exclusion != nullptr && std::find(exclusion->begin(), exclusion->end(), value) != exclusion->end();
}

// The static array outlives the call, so the returned reference stays valid when nothing is held.
const SkillIdArray& HeldOrEmpty(const std::shared_ptr<SkillIdArray>& held) {
    static const SkillIdArray empty{};
    return held ? *held : empty;
}

int SkillLevelOf(int id) { return id % 1000; }

template <class T>
void ShuffleTimes(std::vector<T>& list, int times) {
    for (int i = 0; i < times; ++i) CommonExtensionUtil::Shuffle(list);
}

// Chooses between raising a held skill and offering a new one, as both skill kinds do.
// rowAllowsNext(id) tells whether the held skill's row has a next level.
template <class RowAllowsNext>
int PickSkill(const SkillIdArray& held, int base, int lastKind, int skippedKind, const std::vector<int>* exclusion,
              RowAllowsNext rowAllowsNext) {
    const int maxLevel = GameTuningConstants::MaxSkillLevel;
    bool hasEmpty = false;
    bool canGrow = false;
    // This pass only finds out whether a place is free and whether a held skill might be raised;
    // the table rows are asked later, while candidates are collected.
    for (int id : held) {
        if (id == 0) {
            hasEmpty = true;
        } else if (id % 10 < maxLevel && !Excluded(exclusion, id + 1)) {
            canGrow = true;
        }
    }
    if (!hasEmpty && !canGrow) return -1;
    // With both ways open, a draw below 0.225 raises a held skill and any other draw offers a new
    // one. With no free place, raising is the only way and no number is drawn.
    if (canGrow && (!hasEmpty || engine::Random::value() < kRaiseHeldSkillChance)) {
        std::vector<int> next;
        for (int id : held) {
            if (id == 0 || Excluded(exclusion, id + 1)) continue;
            if (SkillLevelOf(id) >= maxLevel || !rowAllowsNext(id)) continue;
            // The next level is the next id: 103002 is offered as 103003.
            next.push_back(id + 1);
        }
        if (next.empty()) return -1;
        CommonExtensionUtil::Shuffle(next);
        return next.front();
    }
    std::vector<int> fresh;
    for (int kind = 1; kind <= lastKind; ++kind) {
        if (kind == skippedKind) continue;
        // New skills are offered at level 1: base 200000 and kind 4 give 204001.
        const int id = base + kind * 1000 + 1;
        if (Excluded(exclusion, id)) continue;
        // Dividing and multiplying by 1000 drops the level: a held 204003 becomes 204000 and
        // matches kind 4 of base 200000, so that kind is not offered as new again.
        const bool held_ = std::any_of(held.begin(), held.end(), [&](int h) { return h > 0 && (h / 1000) * 1000 == base + kind * 1000; });
        if (!held_) fresh.push_back(id);
    }
    if (fresh.empty()) return -1;
    CommonExtensionUtil::Shuffle(fresh);
    return fresh.front();
}

}  // namespace

int GameDataManager::PickWeaponSkillTier(const std::vector<int>* exclusion) const {
    // The weapon's grade decides how many tiers can be offered: grade 2 allows tiers 1 and 2, and
    // grades above 3 add nothing.
    const int grade = std::min(GetWeaponGrade(static_cast<WeaponType>(EquippedWeapon)), kMaxTier);
    std::vector<int> tiers;
    for (int tier = 1; tier <= grade; ++tier) {
        // Tiers open one after another: tier 2 needs tier 1 at level 3 or more, and tier 3 needs
        // tier 2 at level 2 or more.
        if (tier == 2 && GetBattleWeaponSkillLevelAt(1) <= 2) continue;
        if (tier == 3 && GetBattleWeaponSkillLevelAt(2) <= 1) continue;
        tiers.push_back(tier);
    }
    ShuffleTimes(tiers, 3);
    for (int tier : tiers) {
        if (!Excluded(exclusion, tier) && GetBattleWeaponSkillLevelAt(tier) < GameTuningConstants::MaxSkillLevel) return tier;
    }
    return -1;
}

int GameDataManager::PickActiveSkillChoice(const std::vector<int>* exclusion) const {
    // Kinds are counted from 1, so -1 as the skipped kind skips none.
    return PickSkill(HeldOrEmpty(BattleActiveSkills), 100000, static_cast<int>(ActiveSkillType::LightningStorm), -1,
                     exclusion, [this](int id) {
                         const Ostra79::TableActiveSkill* row = GetActiveSkillRow(id);
                         // A missing row or a CONN_TYPE above 1 means that there is no next level
                         // to offer.
                         return row != nullptr && row->CONN_TYPE <= 1;
                     });
}

// Melee weapons never reload, so the Reload passive is not offered to them as a new skill.
int GameDataManager::PickPassiveSkillChoice(const std::vector<int>* exclusion) const {
    const bool melee = !GameTuningConstants::IsGunWeapon(EquippedWeapon);
    return PickSkill(HeldOrEmpty(BattlePassiveSkills), 200000, static_cast<int>(PassiveSkillType::Reload),
                     melee ? static_cast<int>(PassiveSkillType::Reload) : -1, exclusion, [this](int id) {
                         const Ostra79::TablePassiveSkill* row = GetPassiveSkillRow(id);
                         return row != nullptr && row->CONN_TYPE <= 1;
                     });
}

// Makes one further pick from a random kind that still has candidates. The exclusion list and the
// three flags belong to the caller and are updated here, so the next call neither repeats this
// pick nor tries an exhausted kind again.
LevelUpChoice GameDataManager::PickFallbackChoice(std::vector<int>& exclusion, bool& weaponExhausted,
                                                  bool& activeExhausted, bool& passiveExhausted) const {
    std::vector<LevelUpChoiceType> kinds;
    if (!weaponExhausted) kinds.push_back(LevelUpChoiceType::WeaponSkill);
    if (!activeExhausted) kinds.push_back(LevelUpChoiceType::ActiveSkill);
    if (!passiveExhausted) kinds.push_back(LevelUpChoiceType::PassiveSkill);
    if (kinds.empty()) return LevelUpChoice(LevelUpChoiceType::None, 0);
    ShuffleTimes(kinds, 3);
    for (LevelUpChoiceType kind : kinds) {
        int value = -1;
        switch (kind) {
            case LevelUpChoiceType::WeaponSkill: value = PickWeaponSkillTier(&exclusion); break;
            case LevelUpChoiceType::ActiveSkill: value = PickActiveSkillChoice(&exclusion); break;
            default: value = PickPassiveSkillChoice(&exclusion); break;
        }
        if (value != -1) {
            exclusion.push_back(value);
            return LevelUpChoice(kind, value);
        }
        // A kind without a candidate is marked and the loop goes on to the next one, so None is
        // returned only when all kinds are exhausted.
        switch (kind) {
            case LevelUpChoiceType::WeaponSkill: weaponExhausted = true; break;
            case LevelUpChoiceType::ActiveSkill: activeExhausted = true; break;
            default: passiveExhausted = true; break;
        }
    }
    return LevelUpChoice(LevelUpChoiceType::None, 0);
}

// One weapon, one active and one passive choice where possible; the places left are filled with
// further distinct choices of the kinds that still have candidates.
std::optional<std::vector<LevelUpChoice>> GameDataManager::BuildLevelUpChoices() {
    std::vector<LevelUpChoice> choices;
    std::vector<int> exclusion;
    int remaining = 3;

    const int tier = PickWeaponSkillTier(nullptr);
    bool weaponExhausted = tier == -1;
    if (!weaponExhausted) {
        exclusion.push_back(tier);
        choices.emplace_back(LevelUpChoiceType::WeaponSkill, tier);
        --remaining;
    }
    const int active = PickActiveSkillChoice(&exclusion);
    bool activeExhausted = active == -1;
    if (!activeExhausted) {
        exclusion.push_back(active);
        choices.emplace_back(LevelUpChoiceType::ActiveSkill, active);
        --remaining;
    }
    const int passive = PickPassiveSkillChoice(&exclusion);
    bool passiveExhausted = passive == -1;
    if (!passiveExhausted) {
        exclusion.push_back(passive);
        choices.emplace_back(LevelUpChoiceType::PassiveSkill, passive);
        --remaining;
    }
    // With no candidate of any kind the caller gets an empty optional, not an empty list.
    if (weaponExhausted && activeExhausted && passiveExhausted) return std::nullopt;

    // If only the active picker failed, remaining is 1 and the place goes to another weapon tier
    // or passive. The list stays shorter than three when those run out too.
    for (int i = 0; i < remaining; ++i) {
        const LevelUpChoice c = PickFallbackChoice(exclusion, weaponExhausted, activeExhausted, passiveExhausted);
        if (c.Type == static_cast<int>(LevelUpChoiceType::None)) break;
        choices.push_back(c);
    }
    return choices;
}

namespace {

void AddSkillId(const std::shared_ptr<SkillIdArray>& held, int id) {
    if (!held) return;
    // A level 1 id looks for a free place, marked 0, and a higher one for its previous level:
    // 103001 takes the first 0, while 103003 replaces 103002. If the wanted value is not there,
    // the array stays as it was.
    const int wanted = SkillLevelOf(id) == 1 ? 0 : id - 1;
    for (int& slot : *held) {
        if (slot == wanted) {
            slot = id;
            return;
        }
    }
}

// 0 is a usable answer for "not held" because it also marks a free place and is no skill id.
int FindByKind(const std::shared_ptr<SkillIdArray>& held, int kind, int (*kindOf)(int)) {
    if (!held) return 0;
    for (int id : *held) {
        if (id > 0 && kindOf(id) == kind) return id;
    }
    return 0;
}

int ActiveKind(int id) { return GameTuningConstants::ActiveSkillKindOf(id); }
int PassiveKind(int id) { return GameTuningConstants::PassiveSkillKindOf(id); }

}  // namespace

void GameDataManager::AddBattleActiveSkill(int id) { AddSkillId(BattleActiveSkills, id); }

void GameDataManager::AddBattlePassiveSkill(int id) { AddSkillId(BattlePassiveSkills, id); }

void GameDataManager::AddBattleWeaponSkillLevel(int tier) {
    // Tiers are counted from 1 and the array from 0, hence the shift below. The highest level is
    // not checked here; PickWeaponSkillTier stops offering a tier that has reached it.
    if (!BattleWeaponSkillLevels || tier < 1 || tier > static_cast<int>(BattleWeaponSkillLevels->size())) return;
    ++(*BattleWeaponSkillLevels)[static_cast<std::size_t>(tier - 1)];
}

int GameDataManager::GetBattleActiveSkillIdAt(int index) const {
    if (!BattleActiveSkills || CommonExtensionUtil::IsInvalidIndex(index, *BattleActiveSkills)) return 0;
    return (*BattleActiveSkills)[static_cast<std::size_t>(index)];
}

int GameDataManager::GetBattlePassiveSkillIdAt(int index) const {
    if (!BattlePassiveSkills || CommonExtensionUtil::IsInvalidIndex(index, *BattlePassiveSkills)) return 0;
    return (*BattlePassiveSkills)[static_cast<std::size_t>(index)];
}

int GameDataManager::GetBattleWeaponSkillLevelAt(int tier) const {
    // An unknown tier or a missing array reads as level 0, which also keeps the higher tiers
    // closed in PickWeaponSkillTier.
    if (!BattleWeaponSkillLevels || CommonExtensionUtil::IsInvalidIndex(tier - 1, *BattleWeaponSkillLevels)) return 0;
    return (*BattleWeaponSkillLevels)[static_cast<std::size_t>(tier - 1)];
}

int GameDataManager::FindBattleActiveSkillId(ActiveSkillType kind) const {
    return FindByKind(BattleActiveSkills, static_cast<int>(kind), &ActiveKind);
}

int GameDataManager::FindBattlePassiveSkillId(PassiveSkillType kind) const {
    return FindByKind(BattlePassiveSkills, static_cast<int>(kind), &PassiveKind);
}

// Looks up the held id of that kind and then its row, so the value follows the level held. A
// passive that is not held, or has no row, gives 0.0f.
float GameDataManager::GetPassiveSkillValue(PassiveSkillType kind) const {
    if (kind == PassiveSkillType::None) return 0.0f;
    const int id = FindBattlePassiveSkillId(kind);
    if (id == 0) return 0.0f;
    const Ostra79::TablePassiveSkill* row = GetPassiveSkillRow(id);
    return row ? row->SKILL_VALUE : 0.0f;
}
