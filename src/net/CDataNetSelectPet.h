/*
 * Sends the chosen pet as one integer, in the same shape as the character selection.
 */
#pragma once
// Selects the pet.
#include "net/CDataNet.h"

class CDataNetSelectPetReq : public NetRequestBase {
public:
    int SelectedPet = 0;

    CDataNetSelectPetReq() { CommandName = "ReqSelectPet"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        // The name matches the login reply's field, so change both together.
        v("SelectedPet", self.SelectedPet);
    }
};

class CDataNetSelectPet : public CDataNet<CDataNetSelectPet, CDataNetSelectPetReq> {
public:
    CDataNetSelectPet(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
