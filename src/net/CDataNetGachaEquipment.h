/*
 * Sends the price of the draw together with the goods drawn, so the result is a member of the
 * request, not of a reply type of its own.
 */
#pragma once
// Draws an equipment chest.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetGachaEquipmentReq : public NetRequestBase {
public:
    int PriceType = 0;
    int PriceValue = 0;
    NetGoodsRecord DrawGains;

    CDataNetGachaEquipmentReq() { CommandName = "ReqGachaEquipment"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("PriceType", self.PriceType);
        v("PriceValue", self.PriceValue);
        v("DrawGains", self.DrawGains);
    }

protected:
    void Dispose(bool disposing) override {
        // A default record takes the old one's place, which drops the drawn goods.
        DrawGains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetGachaEquipment : public CDataNet<CDataNetGachaEquipment, CDataNetGachaEquipmentReq> {
public:
    CDataNetGachaEquipment(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
