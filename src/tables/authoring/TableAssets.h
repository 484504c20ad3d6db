/*
 * Gives each table its own asset class over the one-argument form of DataAsset. LoadFromText,
 * inherited from there, turns sheet text into a vector of JSON twins, and GetDatas hands that
 * vector out in the form the matching manager's Build takes. The classes add no members, so a
 * change to DataAsset<T> reaches all of them.
 */
#pragma once
// The authoring-side asset of every table: the rows of one sheet as JSON twins.

#include "tables/AllTables.h"
#include "tables/kit/DataAsset.h"

namespace Ostra79 {

// The argument is the twin, not the record: keys are not looked at here, and two rows with the
// same key load without complaint until a manager builds from them.
class TablePlayerAsset : public OstraKit::DataAsset<TablePlayerJson> {};
class TablePetAsset : public OstraKit::DataAsset<TablePetJson> {};
class TableStageAsset : public OstraKit::DataAsset<TableStageJson> {};
class TableSpawnPeriodAsset : public OstraKit::DataAsset<TableSpawnPeriodJson> {};
class TableEnemyAsset : public OstraKit::DataAsset<TableEnemyJson> {};
class TableItemAsset : public OstraKit::DataAsset<TableItemJson> {};
class TableRewardAsset : public OstraKit::DataAsset<TableRewardJson> {};
class TableProductAsset : public OstraKit::DataAsset<TableProductJson> {};
class TableProductBonusAsset : public OstraKit::DataAsset<TableProductBonusJson> {};
class TableEquipmentAsset : public OstraKit::DataAsset<TableEquipmentJson> {};
class TableEquipmentSpcStatAsset : public OstraKit::DataAsset<TableEquipmentSpcStatJson> {};
// GetDatas returns an optional that is empty until rows are loaded or set, so it must be checked
// before its vector goes to TableWeaponManager::Build.
class TableWeaponAsset : public OstraKit::DataAsset<TableWeaponJson> {};
class TableWeaponSkillAsset : public OstraKit::DataAsset<TableWeaponSkillJson> {};
class TableActiveSkillAsset : public OstraKit::DataAsset<TableActiveSkillJson> {};
class TablePassiveSkillAsset : public OstraKit::DataAsset<TablePassiveSkillJson> {};
class TablePetSkillAsset : public OstraKit::DataAsset<TablePetSkillJson> {};
class TableLevelAsset : public OstraKit::DataAsset<TableLevelJson> {};
class TableAttendanceAsset : public OstraKit::DataAsset<TableAttendanceJson> {};
class TableMissionAsset : public OstraKit::DataAsset<TableMissionJson> {};
class TableMissionPointRewardAsset : public OstraKit::DataAsset<TableMissionPointRewardJson> {};
class TableMigrationAsset : public OstraKit::DataAsset<TableMigrationJson> {};
class TableSaveKeyAsset : public OstraKit::DataAsset<TableSaveKeyJson> {};
class TableTxt_ENAsset : public OstraKit::DataAsset<TableTxt_ENJson> {};
// The Korean and Japanese twins have the same fields but are unrelated types, so rows of one
// language cannot be passed to another language's manager by mistake.
class TableTxt_KRAsset : public OstraKit::DataAsset<TableTxt_KRJson> {};
class TableTxt_JPAsset : public OstraKit::DataAsset<TableTxt_JPJson> {};
class TableTxt_ARAsset : public OstraKit::DataAsset<TableTxt_ARJson> {};
class TableTxt_THAsset : public OstraKit::DataAsset<TableTxt_THJson> {};
class TableTxt_VIAsset : public OstraKit::DataAsset<TableTxt_VIJson> {};
class TableTxt_TRAsset : public OstraKit::DataAsset<TableTxt_TRJson> {};
class TableTxt_HIAsset : public OstraKit::DataAsset<TableTxt_HIJson> {};
class TableConfigAsset : public OstraKit::DataAsset<TableConfigJson> {};

}  // namespace Ostra79
