/*
 * Sends the character's index with a price type and value, which the caller fills in before
 * sending.
 */
#pragma once
// Buys a character.
#include "net/CDataNet.h"

class CDataNetBuyCharacterReq : public NetRequestBase {
public:
    int CharacterIdx = 0;
    int PriceType = 0;
    int PriceValue = 0;

    CDataNetBuyCharacterReq() { CommandName = "ReqBuyCharacter"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        // This Members hides the base's, so without this call the base's members would be left
        // out.
        NetRequestBase::Members(self, v);
        v("CharacterIdx", self.CharacterIdx);
        v("PriceType", self.PriceType);
        v("PriceValue", self.PriceValue);
    }
};

class CDataNetBuyCharacter : public CDataNet<CDataNetBuyCharacter, CDataNetBuyCharacterReq> {
public:
    CDataNetBuyCharacter(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
