#pragma once
// Asks the domain-lookup server for the game server's address (scheme, host and port), which the
// network manager may then store. The three parts stay encrypted in memory while the reply's
// `_bEncData` is set.
#include <string>

#include "net/CDataNet.h"
#include "net/NetEncryptedValue.h"

class CDataNetDomainGetReq : public NetRequestBase {
public:
    CDataNetDomainGetReq() { CommandName = "ReqDomainGet"; }
};

class CDataNetDomainGetRes : public NetResponseBase {
public:
    std::string Scheme() const { return m_Scheme.Get(_bEncData); }
    void SetScheme(const std::string& value) { m_Scheme.Set(value, _bEncData); }
    std::string Host() const { return m_Host.Get(_bEncData); }
    void SetHost(const std::string& value) { m_Host.Set(value, _bEncData); }
    std::string Port() const { return m_Port.Get(_bEncData); }
    void SetPort(const std::string& value) { m_Port.Set(value, _bEncData); }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetResponseBase::Members(self, v);
        v("Scheme", self.m_Scheme, self._bEncData);
        v("Host", self.m_Host, self._bEncData);
        v("Port", self.m_Port, self._bEncData);
    }

private:
    NetEncryptedValue<std::string> m_Scheme;
    NetEncryptedValue<std::string> m_Host;
    NetEncryptedValue<std::string> m_Port;
};

class CDataNetDomainGet : public CDataNet<CDataNetDomainGet, CDataNetDomainGetReq, CDataNetDomainGetRes> {
public:
    CDataNetDomainGet(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
