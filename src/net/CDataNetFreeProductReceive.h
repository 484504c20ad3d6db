/*
 * Sends the product's index, two further numbers and the goods gained, all in the request; no
 * price fields are among them.
 */
#pragma once
// Receives a free product.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetFreeProductReceiveReq : public NetRequestBase {
public:
    int ProductIdx = 0;
    int FreeValue1 = 0;
    int FreeValue2 = 0;
    NetGoodsRecord Gains;

    CDataNetFreeProductReceiveReq() { CommandName = "ReqFreeProductReceive"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("ProductIdx", self.ProductIdx);
        v("FreeValue1", self.FreeValue1);
        v("FreeValue2", self.FreeValue2);
        // Visited last, after the plain numbers; visitors see the members in the order written
        // here.
        v("Gains", self.Gains);
    }

protected:
    void Dispose(bool disposing) override {
        Gains = NetGoodsRecord();
        // Called last, so the base is still intact while this class resets its own member.
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetFreeProductReceive : public CDataNet<CDataNetFreeProductReceive, CDataNetFreeProductReceiveReq> {
public:
    CDataNetFreeProductReceive(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
