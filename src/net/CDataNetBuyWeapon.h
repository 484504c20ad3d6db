/*
 * Sends the weapon bought, its price, a flag and the equipped weapon in one request, so purchase
 * and equipped state travel together.
 */
#pragma once
// Buys a weapon.
#include "net/CDataNet.h"

class CDataNetBuyWeaponReq : public NetRequestBase {
public:
    int WeaponIdx = 0;
    int WeaponValue = 0;
    int PriceType = 0;
    int PriceValue = 0;
    bool bWeaponFlag = false;
    // Separate from WeaponIdx: nothing here ties the two, so the caller sets both. Buying does not
    // by itself change this number.
    int EquippedWeapon = 0;

    CDataNetBuyWeaponReq() { CommandName = "ReqBuyWeapon"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("WeaponIdx", self.WeaponIdx);
        v("WeaponValue", self.WeaponValue);
        v("PriceType", self.PriceType);
        v("PriceValue", self.PriceValue);
        v("bWeaponFlag", self.bWeaponFlag);
        v("EquippedWeapon", self.EquippedWeapon);
    }
};

class CDataNetBuyWeapon : public CDataNet<CDataNetBuyWeapon, CDataNetBuyWeaponReq> {
public:
    CDataNetBuyWeapon(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
