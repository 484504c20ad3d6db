/*
 * Cancels through a request that has a command name and no fields of its own; the command names no
 * reply type, so the base template's default applies.
 */
#pragma once
// Cancels a requested account deletion.
#include "net/CDataNetWithUid.h"

class CDataNetAccountDeleteCancelReq : public NetRequestBase {
public:
    CDataNetAccountDeleteCancelReq() { CommandName = "ReqAccountDeleteCancel"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        // Only the base's members are listed.
        NetRequestBase::Members(self, v);
    }
};

class CDataNetAccountDeleteCancel : public CDataNetWithUid<CDataNetAccountDeleteCancel, CDataNetAccountDeleteCancelReq> {
public:
    CDataNetAccountDeleteCancel(bool bEncData, bool bFileIO) : CDataNetWithUid(bEncData, bFileIO) {}
};
