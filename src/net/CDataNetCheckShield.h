/*
 * Wraps each own member of the request and the reply in an encrypted value, reached only through
 * accessors and the visitor. Accessors and visitor alike pass the record's `_bEncData`.
 */
#pragma once
// The shield check: a text goes out, a flag and a value come back. The members stay encrypted in
// memory while their record's `_bEncData` is set.
#include <string>

#include "net/CDataNet.h"
#include "net/NetEncryptedValue.h"

class CDataNetCheckShieldReq : public NetRequestBase {
public:
    CDataNetCheckShieldReq() { CommandName = "ReqCheckShield"; }

    std::string ShieldText() const { return m_ShieldText.Get(_bEncData); }
    // Setter and getter use the flag as it stands at the call. Nothing here converts a stored text
    // when the flag changes, so set the flag before the text.
    void SetShieldText(const std::string& value) { m_ShieldText.Set(value, _bEncData); }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        // The third argument tells the visitor how the value is held; plain members are passed
        // without it.
        v("ShieldText", self.m_ShieldText, self._bEncData);
    }

private:
    NetEncryptedValue<std::string> m_ShieldText;
};

class CDataNetCheckShieldRes : public NetResponseBase {
public:
    // Returns a plain copy, and the stored member stays as it was.
    bool bShieldFlag() const { return m_bShieldFlag.Get(_bEncData); }
    void SetbShieldFlag(bool value) { m_bShieldFlag.Set(value, _bEncData); }
    int ShieldValue() const { return m_ShieldValue.Get(_bEncData); }
    void SetShieldValue(int value) { m_ShieldValue.Set(value, _bEncData); }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetResponseBase::Members(self, v);
        v("bShieldFlag", self.m_bShieldFlag, self._bEncData);
        v("ShieldValue", self.m_ShieldValue, self._bEncData);
    }

private:
    NetEncryptedValue<bool> m_bShieldFlag;
    NetEncryptedValue<int> m_ShieldValue;
};

class CDataNetCheckShield : public CDataNet<CDataNetCheckShield, CDataNetCheckShieldReq, CDataNetCheckShieldRes> {
public:
    CDataNetCheckShield(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
