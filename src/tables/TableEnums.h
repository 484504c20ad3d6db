#pragma once
// Enumerations whose values the table columns hold (the columns store the same numbers).

// clang-format off
// GRADE of TableEnemy.
enum class EnemyGrade : int { None = 0, Normal = 1, Elite = 2, Boss = 3 };
// ATTACK_TYPE of TableEnemy; a Pattern boss cycles through BOSS_PATTERN.
enum class EnemyAttackType : int { None = 0, Melee = 1, Throw = 2, Rush = 3, Bomb = 4, Pattern = 5 };
// BULLET_TYPE of TableEnemy.
enum class EnemyBulletType : int { None = 0, Rock = 1, Ice = 2, Fire = 3 };
// EXP_TYPE of TableEnemy.
enum class DropExpSize : int { None = 0, Small = 1, Midium = 2, Large = 3 };
// REWARD_CATEGORY of TableReward: which table the ids of a reward set name.
enum class RewardCategory : int { None = 0, Item = 1, Weapon = 2, Equipment = 3 };
// REWARD_BOX_TYPE of TableReward.
enum class RewardBoxType : int { None = 0, DropNormal = 1, DropPremium = 2, ShopWeaponChip = 3, ShopEquipments = 4 };
// ITEM_TYPE of TableItem.
enum class GoodsType : int { None = 0, Gold = 1, Gem = 2, Chip = 3, PosionS = 4, PosionL = 5 };
// Grades of weapons, equipment and items.
enum class GradeType : int { None = 0, C = 1, B = 2, A = 3, S = 4, SS = 5, Apex = 6 };
// CONN_TYPE: where a row stands in its level chain.
enum class SkillLevelStep : int { First = 0, Mid = 1, Last = 2 };
// WEAPON_TYPE of TableWeapon and TableWeaponSkill.
enum class WeaponType : int { None = 0, Pistol = 1, Katana = 2, Rifle = 3, Shotgun = 4, Spear = 5, LuckyRifle = 6, LaserBow = 7, RailGun = 8, Gatling = 9, DragonGun = 10 };
// Kind of an active skill: its index / 1000 - 100.
enum class ActiveSkillType : int { None = 0, BulletDrone = 1, MagneticShield = 2, IceDrone = 3, Blade = 4, ElectricMine = 5, Rocket = 6, AggroRobot = 7, LightningStorm = 8 };
// Kind of a passive skill: its index / 1000 - 200.
enum class PassiveSkillType : int { None = 0, Exp = 1, Atk = 2, ActSkillCool = 3, ExpRange = 4, Speed = 5, Recovery = 6, Reload = 7 };
// PET_SKILL_INDEX of TablePetSkill; the thousands digit is the slot.
enum class PetSkillType : int { None = 0, WindClaw = 101001, Spark = 101002, FireBurst = 101003, StarBomb = 101004, Magnetic = 102001, MagneticS = 102002, FireWing = 103001, Supernova = 103002, Revival = 104001 };
// The slot a pet skill fills.
enum class PetSkillSlotType : int { None = 0, BaseAtk = 1, Magnetic = 2, Ultimate = 3, Revival = 4 };
// STAT_TYPE_n of TableEquipment and the character's stats.
enum class StatType : int { None = 0, Atk = 1, Hp = 2, MoveSpeed = 3, Critical = 4, CriticalRate = 5, Recovery = 6, MeleeAtkBonus = 7, RangeAtkBonus = 8, SeEff = 9, SeResist = 10 };
// Part of an equipment item: EQ_INDEX / 1000000.
enum class EquipPartType : int { None = 0, Head = 1, Armor = 2, Pants = 3, Glove = 4, Shoes = 5 };
// Set class of an equipment item: (EQ_INDEX mod 10000) / 1000.
enum class EquipSetType : int { None = 0, Leather = 1, Metal = 2, Bio = 3, Army = 4, Sniper = 5 };
// REWARD_TYPE of missions, mission points and attendance; ProductType of products.
enum class RewardType : int { None = 0, WChipBox = 1, EquipBox = 2, Gem = 3, Gold = 4, Package = 5, WChip = 6, Pet = 7 };
// PriceType of TableProduct.
enum class PriceType : int { None = 0, FreePerDay = 1, FreePerTime = 2, Gem = 3, Cash = 4, Gold = 5 };
// MISSION_PERIOD of missions and mission-point rewards.
enum class MissionPeriodType : int { None = 0, Daily = 1, Weekly = 2 };
// MISSION_TYPE of TableMission: what a mission counts.
enum class MissionType : int { None = 0, Login = 1, KillZombie = 2, KillBoss = 3, ChipGacha = 4, EquipGacha = 5, StageClear = 6, WeaponLvUp = 7, EquipCraft = 8, WeaponGradeUp = 9, DailyMissionClear = 10 };
// NEED_POINT of TableMissionPointReward.
enum class MissionPointStep : int { None = 0, Per20 = 1, Per40 = 2, Per60 = 3, Per80 = 4, Per100 = 5 };
// Language index: which text table serves the texts.
enum class LanguageType : int { EN = 0, KR = 1, JP = 2, AR = 3, TH = 4, VI = 5, TR = 6, HI = 7 };
// clang-format on
