/*
 * Holds the name and number of each enumerator as constant data and hands it out in two ways. Each
 * array of entries is wrapped in an EnumType that adds the enumeration's name. EnumTypeOf<E>::Get
 * returns the wrapper for a type known at compile time, while TableEnumTypes::All lists the
 * wrappers for code that has to search them. Both lead to the same objects. Everything is
 * constexpr, so it is ready before any dynamic initialisation runs and is never modified.
 */
#include "tables/TableEnumTypes.h"

namespace {

// Numbers are written out rather than taken from the position, so reordering entries does not
// renumber them. They have to match the enumeration itself, as nothing here compares the two.
constexpr EnumEntry kEnemyGrade[] = {
    {"None", 0}, {"Normal", 1}, {"Elite", 2}, {"Boss", 3},
};

constexpr EnumEntry kEnemyAttackType[] = {
    {"None", 0}, {"Melee", 1}, {"Throw", 2}, {"Rush", 3}, {"Bomb", 4}, {"Pattern", 5},
};

constexpr EnumEntry kEnemyBulletType[] = {
    {"None", 0}, {"Rock", 1}, {"Ice", 2}, {"Fire", 3},
};

constexpr EnumEntry kDropExpSize[] = {
    {"None", 0}, {"Small", 1}, {"Midium", 2}, {"Large", 3},
};

constexpr EnumEntry kRewardCategory[] = {
    {"None", 0}, {"Item", 1}, {"Weapon", 2}, {"Equipment", 3},
};

constexpr EnumEntry kRewardBoxType[] = {
    {"None", 0}, {"DropNormal", 1}, {"DropPremium", 2}, {"ShopWeaponChip", 3}, {"ShopEquipments", 4},
};

// Numbers mean something only within their own enumeration. Gold is 1 and Gem 2 here, but
// kRewardType has Gold 4 and Gem 3, and kPriceType has Gold 5 and Gem 3, so a value has to be
// mapped by meaning and not cast from one to another.
constexpr EnumEntry kGoodsType[] = {
    {"None", 0}, {"Gold", 1}, {"Gem", 2}, {"Chip", 3}, {"PosionS", 4}, {"PosionL", 5},
};

// Numbers rise from C at 1 to Apex at 6, so an order comparison follows this list, with None below
// them all.
constexpr EnumEntry kGradeType[] = {
    {"None", 0}, {"C", 1}, {"B", 2}, {"A", 3}, {"S", 4}, {"SS", 5}, {"Apex", 6},
};

// There is no None here: 0 is First, a real step, so a zeroed field reads as First and not as
// unset.
constexpr EnumEntry kSkillLevelStep[] = {
    {"First", 0}, {"Mid", 1}, {"Last", 2},
};

constexpr EnumEntry kWeaponType[] = {
    {"None", 0}, {"Pistol", 1}, {"Katana", 2}, {"Rifle", 3}, {"Shotgun", 4}, {"Spear", 5}, {"LuckyRifle", 6},
    {"LaserBow", 7}, {"RailGun", 8}, {"Gatling", 9}, {"DragonGun", 10},
};

constexpr EnumEntry kActiveSkillType[] = {
    {"None", 0}, {"BulletDrone", 1}, {"MagneticShield", 2}, {"IceDrone", 3}, {"Blade", 4}, {"ElectricMine", 5},
    {"Rocket", 6}, {"AggroRobot", 7}, {"LightningStorm", 8},
};

constexpr EnumEntry kPassiveSkillType[] = {
    {"None", 0}, {"Exp", 1}, {"Atk", 2}, {"ActSkillCool", 3}, {"ExpRange", 4}, {"Speed", 5}, {"Recovery", 6},
    {"Reload", 7},
};

// The numbers are sparse, from 101001 to 104001, so they cannot serve as array positions and a
// skill has to be found by comparing values. Magnetic is 102001 here but 2 in kPetSkillSlotType.
constexpr EnumEntry kPetSkillType[] = {
    {"None", 0}, {"WindClaw", 101001}, {"Spark", 101002}, {"FireBurst", 101003}, {"StarBomb", 101004},
    {"Magnetic", 102001}, {"MagneticS", 102002}, {"FireWing", 103001}, {"Supernova", 103002},
    {"Revival", 104001},
};

constexpr EnumEntry kPetSkillSlotType[] = {
    {"None", 0}, {"BaseAtk", 1}, {"Magnetic", 2}, {"Ultimate", 3}, {"Revival", 4},
};

// Recovery is 6 both here and in kPassiveSkillType, but that is no rule: Atk is 1 here and 2
// there.
constexpr EnumEntry kStatType[] = {
    {"None", 0}, {"Atk", 1}, {"Hp", 2}, {"MoveSpeed", 3}, {"Critical", 4}, {"CriticalRate", 5}, {"Recovery", 6},
    {"MeleeAtkBonus", 7}, {"RangeAtkBonus", 8}, {"SeEff", 9}, {"SeResist", 10},
};

constexpr EnumEntry kEquipPartType[] = {
    {"None", 0}, {"Head", 1}, {"Armor", 2}, {"Pants", 3}, {"Glove", 4}, {"Shoes", 5},
};

constexpr EnumEntry kEquipSetType[] = {
    {"None", 0}, {"Leather", 1}, {"Metal", 2}, {"Bio", 3}, {"Army", 4}, {"Sniper", 5},
};

constexpr EnumEntry kRewardType[] = {
    {"None", 0}, {"WChipBox", 1}, {"EquipBox", 2}, {"Gem", 3}, {"Gold", 4}, {"Package", 5}, {"WChip", 6},
    {"Pet", 7},
};

constexpr EnumEntry kPriceType[] = {
    {"None", 0}, {"FreePerDay", 1}, {"FreePerTime", 2}, {"Gem", 3}, {"Cash", 4}, {"Gold", 5},
};

constexpr EnumEntry kMissionPeriodType[] = {
    {"None", 0}, {"Daily", 1}, {"Weekly", 2},
};

constexpr EnumEntry kMissionType[] = {
    {"None", 0}, {"Login", 1}, {"KillZombie", 2}, {"KillBoss", 3}, {"ChipGacha", 4}, {"EquipGacha", 5},
    {"StageClear", 6}, {"WeaponLvUp", 7}, {"EquipCraft", 8}, {"WeaponGradeUp", 9}, {"DailyMissionClear", 10},
};

// The number is the step, not the points in the name: Per60 is 3, and 3 times 20 gives the 60.
constexpr EnumEntry kMissionPointStep[] = {
    {"None", 0}, {"Per20", 1}, {"Per40", 2}, {"Per60", 3}, {"Per80", 4}, {"Per100", 5},
};

// The number doubles as the language index, so it must keep to the order of TextTableTypes and of
// the bases in LanguageTextIds::Of. AR is 3, which picks base 400 and so the ids 400 to 403. There
// is no None; 0 is EN.
constexpr EnumEntry kLanguageType[] = {
    {"EN", 0}, {"KR", 1}, {"JP", 2}, {"AR", 3}, {"TH", 4}, {"VI", 5}, {"TR", 6}, {"HI", 7},
};

constexpr EnumEntry kDataSourceType[] = {
    {"TEXT", 0}, {"TEXT_ASSET", 1}, {"G_SHEET", 2}, {"G_SHEET_V4", 3},
};

constexpr EnumEntry kSheetCellDetectMode[] = {
    {"MANUAL", 0}, {"AUTO", 1},
};

// The wrappers append Type to the array's name, so kGradeTypeType wraps kGradeType. They come
// after the arrays because a constexpr initialiser can use only what is already declared.
constexpr EnumType kEnemyGradeType("EnemyGrade", kEnemyGrade);
constexpr EnumType kEnemyAttackTypeType("EnemyAttackType", kEnemyAttackType);
constexpr EnumType kEnemyBulletTypeType("EnemyBulletType", kEnemyBulletType);
constexpr EnumType kDropExpSizeType("DropExpSize", kDropExpSize);
constexpr EnumType kRewardCategoryType("RewardCategory", kRewardCategory);
constexpr EnumType kRewardBoxTypeType("RewardBoxType", kRewardBoxType);
constexpr EnumType kGoodsTypeType("GoodsType", kGoodsType);
constexpr EnumType kGradeTypeType("GradeType", kGradeType);
constexpr EnumType kSkillLevelStepType("SkillLevelStep", kSkillLevelStep);
constexpr EnumType kWeaponTypeType("WeaponType", kWeaponType);
constexpr EnumType kActiveSkillTypeType("ActiveSkillType", kActiveSkillType);
constexpr EnumType kPassiveSkillTypeType("PassiveSkillType", kPassiveSkillType);
constexpr EnumType kPetSkillTypeType("PetSkillType", kPetSkillType);
constexpr EnumType kPetSkillSlotTypeType("PetSkillSlotType", kPetSkillSlotType);
constexpr EnumType kStatTypeType("StatType", kStatType);
constexpr EnumType kEquipPartTypeType("EquipPartType", kEquipPartType);
constexpr EnumType kEquipSetTypeType("EquipSetType", kEquipSetType);
constexpr EnumType kRewardTypeType("RewardType", kRewardType);
constexpr EnumType kPriceTypeType("PriceType", kPriceType);
constexpr EnumType kMissionPeriodTypeType("MissionPeriodType", kMissionPeriodType);
constexpr EnumType kMissionTypeType("MissionType", kMissionType);
constexpr EnumType kMissionPointStepType("MissionPointStep", kMissionPointStep);
constexpr EnumType kLanguageTypeType("LanguageType", kLanguageType);
// This enumeration and the next live in namespace OstraKit, and their names carry it; the others
// are global and have bare names.
constexpr EnumType kDataSourceTypeType("OstraKit.DataSourceType", kDataSourceType);
constexpr EnumType kSheetCellDetectModeType("OstraKit.SheetCellDetectMode", kSheetCellDetectMode);

// Holds pointers, so a wrapper found through All is the very object that Get returns. The array
// has 25 entries and sizes itself; an enumeration missing here still compiles and works through
// Get, but a search of All does not find it.
constexpr const EnumType* kAll[] = {
    &kEnemyGradeType, &kEnemyAttackTypeType, &kEnemyBulletTypeType, &kDropExpSizeType, &kRewardCategoryType,
    &kRewardBoxTypeType, &kGoodsTypeType, &kGradeTypeType, &kSkillLevelStepType, &kWeaponTypeType,
    &kActiveSkillTypeType, &kPassiveSkillTypeType, &kPetSkillTypeType, &kPetSkillSlotTypeType, &kStatTypeType,
    &kEquipPartTypeType, &kEquipSetTypeType, &kRewardTypeType, &kPriceTypeType, &kMissionPeriodTypeType,
    &kMissionTypeType, &kMissionPointStepType, &kLanguageTypeType, &kDataSourceTypeType,
    &kSheetCellDetectModeType,
};

}  // namespace

// Members of a full specialisation are defined without template<>; the specialisation must already
// be declared, which the header does. The returned reference stays valid for the whole run.
const EnumType& EnumTypeOf<EnemyGrade>::Get() { return kEnemyGradeType; }
const EnumType& EnumTypeOf<EnemyAttackType>::Get() { return kEnemyAttackTypeType; }
const EnumType& EnumTypeOf<EnemyBulletType>::Get() { return kEnemyBulletTypeType; }
const EnumType& EnumTypeOf<DropExpSize>::Get() { return kDropExpSizeType; }
const EnumType& EnumTypeOf<RewardCategory>::Get() { return kRewardCategoryType; }
const EnumType& EnumTypeOf<RewardBoxType>::Get() { return kRewardBoxTypeType; }
const EnumType& EnumTypeOf<GoodsType>::Get() { return kGoodsTypeType; }
const EnumType& EnumTypeOf<GradeType>::Get() { return kGradeTypeType; }
const EnumType& EnumTypeOf<SkillLevelStep>::Get() { return kSkillLevelStepType; }
const EnumType& EnumTypeOf<WeaponType>::Get() { return kWeaponTypeType; }
const EnumType& EnumTypeOf<ActiveSkillType>::Get() { return kActiveSkillTypeType; }
const EnumType& EnumTypeOf<PassiveSkillType>::Get() { return kPassiveSkillTypeType; }
const EnumType& EnumTypeOf<PetSkillType>::Get() { return kPetSkillTypeType; }
const EnumType& EnumTypeOf<PetSkillSlotType>::Get() { return kPetSkillSlotTypeType; }
const EnumType& EnumTypeOf<StatType>::Get() { return kStatTypeType; }
const EnumType& EnumTypeOf<EquipPartType>::Get() { return kEquipPartTypeType; }
const EnumType& EnumTypeOf<EquipSetType>::Get() { return kEquipSetTypeType; }
const EnumType& EnumTypeOf<RewardType>::Get() { return kRewardTypeType; }
const EnumType& EnumTypeOf<PriceType>::Get() { return kPriceTypeType; }
const EnumType& EnumTypeOf<MissionPeriodType>::Get() { return kMissionPeriodTypeType; }
const EnumType& EnumTypeOf<MissionType>::Get() { return kMissionTypeType; }
const EnumType& EnumTypeOf<MissionPointStep>::Get() { return kMissionPointStepType; }
const EnumType& EnumTypeOf<LanguageType>::Get() { return kLanguageTypeType; }
const EnumType& EnumTypeOf<OstraKit::DataSourceType>::Get() { return kDataSourceTypeType; }
const EnumType& EnumTypeOf<OstraKit::SheetCellDetectMode>::Get() { return kSheetCellDetectModeType; }

// The span views the static array without copying it, so callers own nothing and may keep it.
std::span<const EnumType* const> TableEnumTypes::All() { return kAll; }
