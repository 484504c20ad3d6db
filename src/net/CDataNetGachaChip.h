/*
 * Sends a price type and value with one draw number; the request has no field for the goods drawn.
 */
#pragma once
// Draws a weapon-chip chest.
#include "net/CDataNet.h"

class CDataNetGachaChipReq : public NetRequestBase {
public:
    int PriceType = 0;
    int PriceValue = 0;
    int DrawValue = 0;

    // Runs after the base constructor, so this name replaces whatever the base had set.
    CDataNetGachaChipReq() { CommandName = "ReqGachaChip"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("PriceType", self.PriceType);
        v("PriceValue", self.PriceValue);
        v("DrawValue", self.DrawValue);
    }
};

class CDataNetGachaChip : public CDataNet<CDataNetGachaChip, CDataNetGachaChipReq> {
public:
    CDataNetGachaChip(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
