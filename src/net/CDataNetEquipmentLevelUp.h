/*
 * Sends three integers for one item: its unique index, its table index and a level.
 */
#pragma once
// Raises an equipment item's level.
#include "net/CDataNet.h"

class CDataNetEquipmentLevelUpReq : public NetRequestBase {
public:
    // Not interchangeable with TableIdx: both are plain ints, so the compiler does not catch a
    // mix-up between them.
    int UniqIdx = 0;
    int TableIdx = 0;
    int Level = 0;

    CDataNetEquipmentLevelUpReq() { CommandName = "ReqEquipmentLevelUp"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("UniqIdx", self.UniqIdx);
        v("TableIdx", self.TableIdx);
        v("Level", self.Level);
    }
};

class CDataNetEquipmentLevelUp : public CDataNet<CDataNetEquipmentLevelUp, CDataNetEquipmentLevelUpReq> {
public:
    CDataNetEquipmentLevelUp(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
