/*
 * Sends one optional text under the reset command and takes the template's default reply.
 */
#pragma once
// Resets the account code.
#include <optional>
#include <string>

#include "net/CDataNet.h"

class CDataNetResetCodeReq : public NetRequestBase {
public:
    // Unset by default, and has_value tells that state from an empty text.
    std::optional<std::string> ResetText;

    CDataNetResetCodeReq() { CommandName = "ReqResetCode"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("ResetText", self.ResetText);
    }

protected:
    void Dispose(bool disposing) override {
        // Destroys the held text, if there is one; on an unset optional this does nothing.
        ResetText.reset();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetResetCode : public CDataNet<CDataNetResetCode, CDataNetResetCodeReq> {
public:
    CDataNetResetCode(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
