/*
 * Pairs a request named ReqWeaponLevelUp with a command type that only forwards its construction
 * flags to CDataNet.
 */
#pragma once
// Raises a weapon's level.
#include "net/CDataNet.h"

class CDataNetWeaponLevelUpReq : public NetRequestBase {
public:
    int LevelValue1 = 0;
    int LevelValue2 = 0;
    int Level = 0;

    CDataNetWeaponLevelUpReq() { CommandName = "ReqWeaponLevelUp"; }

    // The quoted names are what a visitor receives, so renaming a C++ field alone leaves them
    // unchanged.
    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("LevelValue1", self.LevelValue1);
        v("LevelValue2", self.LevelValue2);
        v("Level", self.Level);
    }
};

class CDataNetWeaponLevelUp : public CDataNet<CDataNetWeaponLevelUp, CDataNetWeaponLevelUpReq> {
public:
    CDataNetWeaponLevelUp(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
