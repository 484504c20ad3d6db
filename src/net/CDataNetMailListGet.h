/*
 * Sends a request without fields of its own and gets the mails back in a dedicated reply type,
 * which is passed as the third template argument.
 */
#pragma once
// Fetches the mail list.
#include <vector>

#include "net/CDataNet.h"
#include "net/NetMailRecord.h"

class CDataNetMailListGetReq : public NetRequestBase {
public:
    CDataNetMailListGetReq() { CommandName = "ReqMailListGet"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
    }
};

class CDataNetMailListGetRes : public NetResponseBase {
public:
    // Empty until a reply fills it, so an empty list alone does not tell an account without mail
    // from a missing reply.
    std::vector<NetMailRecord> MailList;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetResponseBase::Members(self, v);
        v("MailList", self.MailList);
    }
};

class CDataNetMailListGet : public CDataNet<CDataNetMailListGet, CDataNetMailListGetReq, CDataNetMailListGetRes> {
public:
    CDataNetMailListGet(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
