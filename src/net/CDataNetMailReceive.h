/*
 * Names one mail by its unique index and sends the goods gained from it in the same request.
 */
#pragma once
// Receives the goods of a mail.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetMailReceiveReq : public NetRequestBase {
public:
    // Identifies a single mail; receiving several takes one request for each, as there is no list
    // here.
    int UniqIdx = 0;
    NetGoodsRecord MailGains;

    CDataNetMailReceiveReq() { CommandName = "ReqMailReceive"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("UniqIdx", self.UniqIdx);
        v("MailGains", self.MailGains);
    }

protected:
    void Dispose(bool disposing) override {
        MailGains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetMailReceive : public CDataNet<CDataNetMailReceive, CDataNetMailReceiveReq> {
public:
    CDataNetMailReceive(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
