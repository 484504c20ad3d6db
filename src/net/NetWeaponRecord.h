/*
 * Presents a weapon's three numbers to a visitor, each with its name, once CDataBase has presented
 * its own members.
 */
#pragma once
// One weapon of the login data.

#include "net/CDataBase.h"

class NetWeaponRecord : public CDataBase {
public:
    int WeaponIdx = 0;
    int WeaponValue = 0;
    int Grade = 0;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("WeaponIdx", self.WeaponIdx);
        v("WeaponValue", self.WeaponValue);
        v("Grade", self.Grade);
    }
};
