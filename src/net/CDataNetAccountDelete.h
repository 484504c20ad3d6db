/*
 * The request adds nothing to the common request members but its command name, and the reply is
 * CDataNet's default, NetResponseBase.
 */
#pragma once
// Asks for the account's deletion.
#include "net/CDataNet.h"

class CDataNetAccountDeleteReq : public NetRequestBase {
public:
    CDataNetAccountDeleteReq() { CommandName = "ReqAccountDelete"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
    }
};

class CDataNetAccountDelete : public CDataNet<CDataNetAccountDelete, CDataNetAccountDeleteReq> {
public:
    CDataNetAccountDelete(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
