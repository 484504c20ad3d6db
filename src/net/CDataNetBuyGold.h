/*
 * Sends a price type and value with the amount of gold, all plain integers that start at 0.
 */
#pragma once
// Buys gold.
#include "net/CDataNet.h"

class CDataNetBuyGoldReq : public NetRequestBase {
public:
    int PriceType = 0;
    int PriceValue = 0;
    int GoldAmount = 0;

    CDataNetBuyGoldReq() { CommandName = "ReqBuyGold"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        // The text is the name given to the visitor; it does not follow a renamed C++ member.
        v("PriceType", self.PriceType);
        v("PriceValue", self.PriceValue);
        v("GoldAmount", self.GoldAmount);
    }
};

class CDataNetBuyGold : public CDataNet<CDataNetBuyGold, CDataNetBuyGoldReq> {
public:
    CDataNetBuyGold(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
