/*
 * Sends the pet's index and its price as three integers beside the base request's members.
 */
#pragma once
// Buys a pet.
#include "net/CDataNet.h"

class CDataNetBuyPetReq : public NetRequestBase {
public:
    int PetIdx = 0;
    int PriceType = 0;
    int PriceValue = 0;

    CDataNetBuyPetReq() { CommandName = "ReqBuyPet"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        // A new field needs a line here too, or the visitor never sees it.
        v("PetIdx", self.PetIdx);
        v("PriceType", self.PriceType);
        v("PriceValue", self.PriceValue);
    }
};

class CDataNetBuyPet : public CDataNet<CDataNetBuyPet, CDataNetBuyPetReq> {
public:
    CDataNetBuyPet(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
