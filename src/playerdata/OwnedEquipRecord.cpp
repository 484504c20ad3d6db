/*
 * Keeps table id and level in step as a piece of equipment changes.
 */
#include "playerdata/OwnedEquipRecord.h"

#include "playerdata/GameDataManager.h"

OwnedEquipRecord::OwnedEquipRecord(int slot, int tableId, int grade, bool equipped)
    : Slot(slot), TableId(tableId), Equipped(equipped), Level(LevelOf(tableId)), Grade(grade),
      Part(PartOf(tableId)), SetClass(SetClassOf(tableId)) {}

void OwnedEquipRecord::GradeUp() {
    // Stops at 6, the limit CanGradeUp tests.
    if (Grade < 6) ++Grade;
}

int OwnedEquipRecord::GetMaxLevel() const {
    if (!GameDataManager::HasInstance()) return Level;
    return GameDataManager::Instance()->GetEquipMaxLevelForGrade(Grade);
}

void OwnedEquipRecord::LevelUp() {
    ++TableId;
    ++Level;
}

void OwnedEquipRecord::SetTableIdInFamily(int id) {
    // Refuses another part or set: from 1002005, id 1002010 is accepted and gives level 10, while
    // 1003010 is not.
    if (id / 1000 != TableId / 1000) return;
    TableId = id;
    Level = id % 1000;
}
