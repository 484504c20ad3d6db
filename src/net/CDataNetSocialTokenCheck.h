/*
 * Sends a channel and its id through the uid-based command and reads one flag from the reply. Both
 * texts are plain optionals here, not the encrypted values that the channel registration uses.
 */
#pragma once
// Asks whether a social channel's sign-in is valid.
#include <optional>
#include <string>

#include "net/CDataNetWithUid.h"

class CDataNetSocialTokenCheckReq : public NetRequestBase {
public:
    std::optional<std::string> Channel;
    std::optional<std::string> ChannelId;

    CDataNetSocialTokenCheckReq() { CommandName = "ReqSocialTokenCheck"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("Channel", self.Channel);
        v("ChannelId", self.ChannelId);
    }

protected:
    void Dispose(bool disposing) override {
        // Each optional is unset on its own, and it does not matter whether one was ever filled.
        Channel.reset();
        ChannelId.reset();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetSocialTokenCheckRes : public NetResponseBase {
public:
    // False until a reply sets it, so a failed call and a rejected sign-in look alike here.
    bool bValid = false;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetResponseBase::Members(self, v);
        v("bValid", self.bValid);
    }
};

class CDataNetSocialTokenCheck : public CDataNetWithUid<CDataNetSocialTokenCheck, CDataNetSocialTokenCheckReq, CDataNetSocialTokenCheckRes> {
public:
    CDataNetSocialTokenCheck(bool bEncData, bool bFileIO) : CDataNetWithUid(bEncData, bFileIO) {}
};
