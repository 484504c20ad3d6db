#pragma once
// Registers a sign-in channel with the account. The channel id and token stay encrypted in memory
// while the request's `_bEncData` is set. A channel that is already connected (4100) shows a toast
// and one used by another account (4101) nothing; both end the command without the generic alerts.
#include <optional>
#include <string>

#include "net/CDataNetWithUid.h"
#include "net/NetEncryptedValue.h"

class CDataNetChannelIdRegisterReq : public NetRequestBase {
public:
    static constexpr const char* DefaultChannelId = "-1";

    std::optional<std::string> Channel;

    CDataNetChannelIdRegisterReq() { CommandName = "ReqChannelIdRegister"; }

    // An empty text stores the default.
    std::string ChannelId() const { return m_ChannelId.Get(_bEncData); }
    void SetChannelId(const std::string& value) { m_ChannelId.Set(value, _bEncData); }
    std::string ChannelToken() const { return m_ChannelToken.Get(_bEncData); }
    void SetChannelToken(const std::string& value) { m_ChannelToken.Set(value, _bEncData); }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("Channel", self.Channel);
        v("ChannelId", self.m_ChannelId, self._bEncData);
        v("ChannelToken", self.m_ChannelToken, self._bEncData);
    }

protected:
    void Dispose(bool disposing) override {
        Channel.reset();
        NetRequestBase::Dispose(disposing);
    }

private:
    NetEncryptedValue<std::string> m_ChannelId{DefaultChannelId};
    NetEncryptedValue<std::string> m_ChannelToken;
};

class CDataNetChannelIdRegisterRes : public NetResponseBase {
public:
    static constexpr const char* AlreadyConnectedToast = "This channel has already been connected.";
    static constexpr float ToastSeconds = 3.0f;

    bool HandleError(bool& bRetry) override;
};

class CDataNetChannelIdRegister
    : public CDataNetWithUid<CDataNetChannelIdRegister, CDataNetChannelIdRegisterReq, CDataNetChannelIdRegisterRes> {
public:
    CDataNetChannelIdRegister(bool bEncData, bool bFileIO) : CDataNetWithUid(bEncData, bFileIO) {}
};
