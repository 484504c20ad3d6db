#pragma once
// Every record type, in the order the table file is read.

#include "tables/TablePlayer.h"
#include "tables/TablePet.h"
#include "tables/TableStage.h"
#include "tables/TableSpawnPeriod.h"
#include "tables/TableEnemy.h"
#include "tables/TableItem.h"
#include "tables/TableReward.h"
#include "tables/TableProduct.h"
#include "tables/TableProductBonus.h"
#include "tables/TableEquipment.h"
#include "tables/TableEquipmentSpcStat.h"
#include "tables/TableWeapon.h"
#include "tables/TableWeaponSkill.h"
#include "tables/TableActiveSkill.h"
#include "tables/TablePassiveSkill.h"
#include "tables/TablePetSkill.h"
#include "tables/TableLevel.h"
#include "tables/TableAttendance.h"
#include "tables/TableMission.h"
#include "tables/TableMissionPointReward.h"
#include "tables/TableMigration.h"
#include "tables/TableSaveKey.h"
#include "tables/TableTxt_EN.h"
#include "tables/TableTxt_KR.h"
#include "tables/TableTxt_JP.h"
#include "tables/TableTxt_AR.h"
#include "tables/TableTxt_TH.h"
#include "tables/TableTxt_VI.h"
#include "tables/TableTxt_TR.h"
#include "tables/TableTxt_HI.h"
#include "tables/TableConfig.h"
#include "tables/TableTypeList.h"

namespace Ostra79 {

using AllTableTypes = TableTypeList<
    TablePlayer,
    TablePet,
    TableStage,
    TableSpawnPeriod,
    TableEnemy,
    TableItem,
    TableReward,
    TableProduct,
    TableProductBonus,
    TableEquipment,
    TableEquipmentSpcStat,
    TableWeapon,
    TableWeaponSkill,
    TableActiveSkill,
    TablePassiveSkill,
    TablePetSkill,
    TableLevel,
    TableAttendance,
    TableMission,
    TableMissionPointReward,
    TableMigration,
    TableSaveKey,
    TableTxt_EN,
    TableTxt_KR,
    TableTxt_JP,
    TableTxt_AR,
    TableTxt_TH,
    TableTxt_VI,
    TableTxt_TR,
    TableTxt_HI,
    TableConfig>;

// The text tables in the order of the language index (LanguageType).
using TextTableTypes = TableTypeList<
    TableTxt_EN,
    TableTxt_KR,
    TableTxt_JP,
    TableTxt_AR,
    TableTxt_TH,
    TableTxt_VI,
    TableTxt_TR,
    TableTxt_HI>;

}  // namespace Ostra79
