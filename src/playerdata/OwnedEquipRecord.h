#pragma once
// One owned piece of equipment. The table id fixes part, set class and level; the grade is the
// piece's own and is not part of the id.
#include <cstdint>

class OwnedEquipRecord {
public:
    int Slot = 0;
    int TableId = 0;
    bool Equipped = false;
    int Level = 0;
    int Grade = 0;    // GradeType
    int Part = 0;     // EquipPartType
    int SetClass = 0; // EquipSetType

    OwnedEquipRecord() = default;
    OwnedEquipRecord(int slot, int tableId, int grade, bool equipped);

    static int PartOf(int tableId) { return tableId / 1000000; }
    static int SetClassOf(int tableId) { return (tableId % 10000) / 1000; }
    static int LevelOf(int tableId) { return tableId % 1000; }

    bool IsValid() const { return Slot > 0 && TableId > 0; }
    bool IsEmptyOrValid() const { return Slot <= 0 || TableId > 0; }
    bool CanGradeUp() const { return Grade < 6; }
    void GradeUp();
    // The cap of the piece's grade from the configuration row; the own level without a manager.
    int GetMaxLevel() const;
    int GetLevelCap() const { return GetMaxLevel(); }
    bool CanLevelUp() const { return Level < GetMaxLevel(); }
    void LevelUp();
    void SetTableIdInFamily(int id);
    void SetEquipped(bool flag) { Equipped = flag; }
};
