/*
 * Sends two integers that describe the slot change, with the base members ahead of them.
 */
#pragma once
// Equips an equipment item.
#include "net/CDataNet.h"

class CDataNetEquipmentEquipReq : public NetRequestBase {
public:
    int EquipSlotValue1 = 0;
    int EquipSlotValue2 = 0;

    CDataNetEquipmentEquipReq() { CommandName = "ReqEquipmentEquip"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        // Both names differ only in the last digit, so keep each text paired with its own member;
        // a swap would still compile.
        v("EquipSlotValue1", self.EquipSlotValue1);
        v("EquipSlotValue2", self.EquipSlotValue2);
    }
};

class CDataNetEquipmentEquip : public CDataNet<CDataNetEquipmentEquip, CDataNetEquipmentEquipReq> {
public:
    CDataNetEquipmentEquip(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
