/*
 * Ties a request with the channel's credentials to a reply with the account's data. Both records
 * list their JSON members in a static Members template, and the command class only hands the two
 * records to CDataNetWithUid.
 */
#pragma once
// Checks the account of a sign-in channel; the reply names the account's user id.
#include <cstdint>
#include <optional>
#include <string>

#include "net/CDataNetWithUid.h"

class CDataNetAccountCheckReq : public NetRequestBase {
public:
    std::optional<std::string> Channel;
    std::optional<std::string> ChannelId;
    std::optional<std::string> ChannelToken;

    CDataNetAccountCheckReq() { CommandName = "ReqAccountCheck"; }

    // Hides the base's Members rather than overriding it, so the base's list has to be called
    // explicitly or the common members would be left out.
    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("Channel", self.Channel);
        v("ChannelId", self.ChannelId);
        v("ChannelToken", self.ChannelToken);
    }

protected:
    // Resets this record's own texts to unset before the base runs its part of the disposal.
    void Dispose(bool disposing) override {
        Channel.reset();
        ChannelId.reset();
        ChannelToken.reset();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetAccountCheckRes : public NetResponseBase {
public:
    std::string Channel;
    std::int64_t Uid = 0;
    std::string ChannelId = "-1";
    std::string AccountText;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetResponseBase::Members(self, v);
        v("Channel", self.Channel);
        v("Uid", self.Uid);
        v("ChannelId", self.ChannelId);
        v("AccountText", self.AccountText);
    }
};

class CDataNetAccountCheck : public CDataNetWithUid<CDataNetAccountCheck, CDataNetAccountCheckReq, CDataNetAccountCheckRes> {
public:
    CDataNetAccountCheck(bool bEncData, bool bFileIO) : CDataNetWithUid(bEncData, bFileIO) {}
};
