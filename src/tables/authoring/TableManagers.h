/*
 * Gives each table a manager class and maps each record type to that class. A manager's Build
 * takes the twins, fills one record per twin through SetData and files it by GetKey, keeping sheet
 * order in a list and key positions in a map. Generic code that knows only a record type reaches
 * the manager through TableManagerOf<T>::Type. A new table needs both a class in the first block
 * and a specialisation in the second.
 */
#pragma once
// The authoring-side manager of every table: builds its keyed rows from an array of JSON twins.

#include "tables/AllTables.h"
#include "tables/kit/AbstractDataManager.h"

namespace Ostra79 {

// The manager type of a record type.
template <class T>
struct TableManagerOf;

// Each class passes itself as the first argument, which sets the name shown in its exceptions and
// the type its singleton is made for. A copied line that keeps the old first argument would report
// errors under the other manager's name. The last argument is the key type and has to agree with
// the record's GetKey, an int.
class TablePlayerManager : public OstraKit::AbstractDataManager<TablePlayerManager, TablePlayerJson, TablePlayer, int> {};
class TablePetManager : public OstraKit::AbstractDataManager<TablePetManager, TablePetJson, TablePet, int> {};
class TableStageManager : public OstraKit::AbstractDataManager<TableStageManager, TableStageJson, TableStage, int> {};
class TableSpawnPeriodManager : public OstraKit::AbstractDataManager<TableSpawnPeriodManager, TableSpawnPeriodJson, TableSpawnPeriod, int> {};
class TableEnemyManager : public OstraKit::AbstractDataManager<TableEnemyManager, TableEnemyJson, TableEnemy, int> {};
class TableItemManager : public OstraKit::AbstractDataManager<TableItemManager, TableItemJson, TableItem, int> {};
class TableRewardManager : public OstraKit::AbstractDataManager<TableRewardManager, TableRewardJson, TableReward, int> {};
class TableProductManager : public OstraKit::AbstractDataManager<TableProductManager, TableProductJson, TableProduct, int> {};
class TableProductBonusManager : public OstraKit::AbstractDataManager<TableProductBonusManager, TableProductBonusJson, TableProductBonus, int> {};
class TableEquipmentManager : public OstraKit::AbstractDataManager<TableEquipmentManager, TableEquipmentJson, TableEquipment, int> {};
class TableEquipmentSpcStatManager : public OstraKit::AbstractDataManager<TableEquipmentSpcStatManager, TableEquipmentSpcStatJson, TableEquipmentSpcStat, int> {};
// The twin comes before the record: SetData and GetKey exist on TableWeapon only. With
// WEAPON_INDEX values 1, 2, 2, 3, Build lists the first three rows, maps 1 to position 0 and 2 to
// position 1, then throws at the second 2, so the row with key 3 is not added.
class TableWeaponManager : public OstraKit::AbstractDataManager<TableWeaponManager, TableWeaponJson, TableWeapon, int> {};
// Get throws for an unknown key and also before the first Build, so call Contains first when a key
// may be missing. The reference it returns points into the manager's list, and a later Build or
// Add can invalidate it.
class TableWeaponSkillManager : public OstraKit::AbstractDataManager<TableWeaponSkillManager, TableWeaponSkillJson, TableWeaponSkill, int> {};
class TableActiveSkillManager : public OstraKit::AbstractDataManager<TableActiveSkillManager, TableActiveSkillJson, TableActiveSkill, int> {};
class TablePassiveSkillManager : public OstraKit::AbstractDataManager<TablePassiveSkillManager, TablePassiveSkillJson, TablePassiveSkill, int> {};
class TablePetSkillManager : public OstraKit::AbstractDataManager<TablePetSkillManager, TablePetSkillJson, TablePetSkill, int> {};
class TableLevelManager : public OstraKit::AbstractDataManager<TableLevelManager, TableLevelJson, TableLevel, int> {};
class TableAttendanceManager : public OstraKit::AbstractDataManager<TableAttendanceManager, TableAttendanceJson, TableAttendance, int> {};
class TableMissionManager : public OstraKit::AbstractDataManager<TableMissionManager, TableMissionJson, TableMission, int> {};
class TableMissionPointRewardManager : public OstraKit::AbstractDataManager<TableMissionPointRewardManager, TableMissionPointRewardJson, TableMissionPointReward, int> {};
class TableMigrationManager : public OstraKit::AbstractDataManager<TableMigrationManager, TableMigrationJson, TableMigration, int> {};
class TableSaveKeyManager : public OstraKit::AbstractDataManager<TableSaveKeyManager, TableSaveKeyJson, TableSaveKey, int> {};
class TableTxt_ENManager : public OstraKit::AbstractDataManager<TableTxt_ENManager, TableTxt_ENJson, TableTxt_EN, int> {};
// Each language has its own list and key map, so the same TXT_INDEX may appear in every text
// table; only a repeat within one language is a duplicate.
class TableTxt_KRManager : public OstraKit::AbstractDataManager<TableTxt_KRManager, TableTxt_KRJson, TableTxt_KR, int> {};
class TableTxt_JPManager : public OstraKit::AbstractDataManager<TableTxt_JPManager, TableTxt_JPJson, TableTxt_JP, int> {};
class TableTxt_ARManager : public OstraKit::AbstractDataManager<TableTxt_ARManager, TableTxt_ARJson, TableTxt_AR, int> {};
class TableTxt_THManager : public OstraKit::AbstractDataManager<TableTxt_THManager, TableTxt_THJson, TableTxt_TH, int> {};
class TableTxt_VIManager : public OstraKit::AbstractDataManager<TableTxt_VIManager, TableTxt_VIJson, TableTxt_VI, int> {};
class TableTxt_TRManager : public OstraKit::AbstractDataManager<TableTxt_TRManager, TableTxt_TRJson, TableTxt_TR, int> {};
class TableTxt_HIManager : public OstraKit::AbstractDataManager<TableTxt_HIManager, TableTxt_HIJson, TableTxt_HI, int> {};
// Building again starts from an empty list and map, so rows of an earlier Build do not mix with
// the new ones.
class TableConfigManager : public OstraKit::AbstractDataManager<TableConfigManager, TableConfigJson, TableConfig, int> {};

// The primary template is declared without a body, so asking for a type that has no specialisation
// stops at compile time instead of yielding a wrong manager.
template <>
struct TableManagerOf<TablePlayer> {
    using Type = TablePlayerManager;
};
template <>
struct TableManagerOf<TablePet> {
    using Type = TablePetManager;
};
template <>
struct TableManagerOf<TableStage> {
    using Type = TableStageManager;
};
template <>
struct TableManagerOf<TableSpawnPeriod> {
    using Type = TableSpawnPeriodManager;
};
template <>
struct TableManagerOf<TableEnemy> {
    using Type = TableEnemyManager;
};
template <>
struct TableManagerOf<TableItem> {
    using Type = TableItemManager;
};
template <>
struct TableManagerOf<TableReward> {
    using Type = TableRewardManager;
};
template <>
struct TableManagerOf<TableProduct> {
    using Type = TableProductManager;
};
template <>
struct TableManagerOf<TableProductBonus> {
    using Type = TableProductBonusManager;
};
template <>
struct TableManagerOf<TableEquipment> {
    using Type = TableEquipmentManager;
};
template <>
struct TableManagerOf<TableEquipmentSpcStat> {
    using Type = TableEquipmentSpcStatManager;
};
// The lookup goes by record type only. TableTraits accepts TableWeaponJson as well, but
// TableManagerOf<TableWeaponJson> has no definition; generic code starting from a twin can go
// through TableTraits<TableWeaponJson>::Row first.
template <>
struct TableManagerOf<TableWeapon> {
    using Type = TableWeaponManager;
};
template <>
struct TableManagerOf<TableWeaponSkill> {
    using Type = TableWeaponSkillManager;
};
template <>
struct TableManagerOf<TableActiveSkill> {
    using Type = TableActiveSkillManager;
};
template <>
struct TableManagerOf<TablePassiveSkill> {
    using Type = TablePassiveSkillManager;
};
template <>
struct TableManagerOf<TablePetSkill> {
    using Type = TablePetSkillManager;
};
template <>
struct TableManagerOf<TableLevel> {
    using Type = TableLevelManager;
};
template <>
struct TableManagerOf<TableAttendance> {
    using Type = TableAttendanceManager;
};
template <>
struct TableManagerOf<TableMission> {
    using Type = TableMissionManager;
};
template <>
struct TableManagerOf<TableMissionPointReward> {
    using Type = TableMissionPointRewardManager;
};
template <>
struct TableManagerOf<TableMigration> {
    using Type = TableMigrationManager;
};
template <>
struct TableManagerOf<TableSaveKey> {
    using Type = TableSaveKeyManager;
};
template <>
struct TableManagerOf<TableTxt_EN> {
    using Type = TableTxt_ENManager;
};
// Nothing ties the two names together except this line: a specialisation pasted from another
// language with the old Type would still compile and send Korean lookups to that language's
// manager.
template <>
struct TableManagerOf<TableTxt_KR> {
    using Type = TableTxt_KRManager;
};
template <>
struct TableManagerOf<TableTxt_JP> {
    using Type = TableTxt_JPManager;
};
template <>
struct TableManagerOf<TableTxt_AR> {
    using Type = TableTxt_ARManager;
};
template <>
struct TableManagerOf<TableTxt_TH> {
    using Type = TableTxt_THManager;
};
template <>
struct TableManagerOf<TableTxt_VI> {
    using Type = TableTxt_VIManager;
};
template <>
struct TableManagerOf<TableTxt_TR> {
    using Type = TableTxt_TRManager;
};
template <>
struct TableManagerOf<TableTxt_HI> {
    using Type = TableTxt_HIManager;
};
// Type is only an alias; naming it creates no manager and builds no rows.
template <>
struct TableManagerOf<TableConfig> {
    using Type = TableConfigManager;
};

}  // namespace Ostra79
