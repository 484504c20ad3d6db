/*
 * Defines the ReqWeaponGradeUp request, whose constructor sets the command name, and a command
 * that passes its two flags straight to CDataNet.
 */
#pragma once
// Raises a weapon's grade.
#include "net/CDataNet.h"

class CDataNetWeaponGradeUpReq : public NetRequestBase {
public:
    int WeaponValue = 0;
    int Grade = 0;
    int GradeCost = 0;

    CDataNetWeaponGradeUpReq() { CommandName = "ReqWeaponGradeUp"; }

    // A visitor sees the base's fields first, then these three in this order.
    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("WeaponValue", self.WeaponValue);
        v("Grade", self.Grade);
        v("GradeCost", self.GradeCost);
    }
};

class CDataNetWeaponGradeUp : public CDataNet<CDataNetWeaponGradeUp, CDataNetWeaponGradeUpReq> {
public:
    CDataNetWeaponGradeUp(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
