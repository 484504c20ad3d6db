/*
 * Sends a request that adds no member to those of the base, and takes the template's default
 * reply.
 */
#pragma once
// Asks the server about the client's version.
#include "net/CDataNet.h"

class CDataNetClientVersionReq : public NetRequestBase {
public:
    CDataNetClientVersionReq() { CommandName = "ReqClientVersion"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        // Any field added to this request must be listed after this call.
        NetRequestBase::Members(self, v);
    }
};

class CDataNetClientVersion : public CDataNet<CDataNetClientVersion, CDataNetClientVersionReq> {
public:
    CDataNetClientVersion(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
