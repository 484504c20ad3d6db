#pragma once
// A package of the login data: its store key and three values (gold, chip and free-gem bonus).
// The members stay encrypted in memory while `_bEncData` is set.
#include <string>

#include "net/CDataBase.h"
#include "net/NetEncryptedValue.h"

class NetPackageRecord : public CDataBase {
public:
    std::string PackageId() const { return m_PackageId.Get(_bEncData); }
    void SetPackageId(const std::string& value) { m_PackageId.Set(value, _bEncData); }
    int PackageValue1() const { return m_PackageValue1.Get(_bEncData); }
    void SetPackageValue1(int value) { m_PackageValue1.Set(value, _bEncData); }
    int PackageValue2() const { return m_PackageValue2.Get(_bEncData); }
    void SetPackageValue2(int value) { m_PackageValue2.Set(value, _bEncData); }
    int PackageValue3() const { return m_PackageValue3.Get(_bEncData); }
    void SetPackageValue3(int value) { m_PackageValue3.Set(value, _bEncData); }
    // The three values by what they add to a package of the same store key.
    int GoldBonus() const { return PackageValue1(); }
    int ChipBonus() const { return PackageValue2(); }
    int FreeGemBonus() const { return PackageValue3(); }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("PackageId", self.m_PackageId, self._bEncData);
        v("PackageValue1", self.m_PackageValue1, self._bEncData);
        v("PackageValue2", self.m_PackageValue2, self._bEncData);
        v("PackageValue3", self.m_PackageValue3, self._bEncData);
    }

private:
    NetEncryptedValue<std::string> m_PackageId;
    NetEncryptedValue<int> m_PackageValue1;
    NetEncryptedValue<int> m_PackageValue2;
    NetEncryptedValue<int> m_PackageValue3;
};
