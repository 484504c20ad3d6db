/*
 * Sends one number, the equipped weapon, and relies on the template's default reply.
 */
#pragma once
// Equips a weapon.
#include "net/CDataNet.h"

class CDataNetEquipWeaponReq : public NetRequestBase {
public:
    // Starts at 0, which is what goes out if the caller sets nothing.
    int EquippedWeapon = 0;

    CDataNetEquipWeaponReq() { CommandName = "ReqEquipWeapon"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("EquippedWeapon", self.EquippedWeapon);
    }
};

class CDataNetEquipWeapon : public CDataNet<CDataNetEquipWeapon, CDataNetEquipWeaponReq> {
public:
    CDataNetEquipWeapon(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
