/*
 * Sends a channel name through the uid-based command and gets back a single flag in a reply type
 * of its own. The channel is optional and starts unset.
 */
#pragma once
// Asks whether the account is bound to a social channel.
#include <optional>
#include <string>

#include "net/CDataNetWithUid.h"

class CDataNetSocialBindStateReq : public NetRequestBase {
public:
    std::optional<std::string> Channel;

    CDataNetSocialBindStateReq() { CommandName = "ReqSocialBindState"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("Channel", self.Channel);
    }

protected:
    void Dispose(bool disposing) override {
        // Own text first, base last.
        Channel.reset();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetSocialBindStateRes : public NetResponseBase {
public:
    // Starts false, so an unfilled reply reads the same as an unbound account; check that the
    // command succeeded before relying on it.
    bool bBound = false;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetResponseBase::Members(self, v);
        v("bBound", self.bBound);
    }
};

class CDataNetSocialBindState : public CDataNetWithUid<CDataNetSocialBindState, CDataNetSocialBindStateReq, CDataNetSocialBindStateRes> {
public:
    CDataNetSocialBindState(bool bEncData, bool bFileIO) : CDataNetWithUid(bEncData, bFileIO) {}
};
