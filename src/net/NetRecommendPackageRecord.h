#pragma once
// A recommended package of the login data: its product, the store key and three more texts, and
// seven values (cash gems, free gems, gold, chips, the weapon and two more). The members stay
// encrypted in memory while `_bEncData` is set.
#include <string>

#include "net/CDataBase.h"
#include "net/NetEncryptedValue.h"

class NetRecommendPackageRecord : public CDataBase {
public:
    int ProductIdx() const { return m_ProductIdx.Get(_bEncData); }
    void SetProductIdx(int value) { m_ProductIdx.Set(value, _bEncData); }
    std::string StoreKey() const { return m_StoreKey.Get(_bEncData); }
    void SetStoreKey(const std::string& value) { m_StoreKey.Set(value, _bEncData); }
    std::string RecommendText1() const { return m_RecommendText1.Get(_bEncData); }
    void SetRecommendText1(const std::string& value) { m_RecommendText1.Set(value, _bEncData); }
    std::string RecommendText2() const { return m_RecommendText2.Get(_bEncData); }
    void SetRecommendText2(const std::string& value) { m_RecommendText2.Set(value, _bEncData); }
    std::string RecommendText3() const { return m_RecommendText3.Get(_bEncData); }
    void SetRecommendText3(const std::string& value) { m_RecommendText3.Set(value, _bEncData); }
    int CashGem() const { return m_CashGem.Get(_bEncData); }
    void SetCashGem(int value) { m_CashGem.Set(value, _bEncData); }
    int FreeGem() const { return m_FreeGem.Get(_bEncData); }
    void SetFreeGem(int value) { m_FreeGem.Set(value, _bEncData); }
    int Gold() const { return m_Gold.Get(_bEncData); }
    void SetGold(int value) { m_Gold.Set(value, _bEncData); }
    int Chip() const { return m_Chip.Get(_bEncData); }
    void SetChip(int value) { m_Chip.Set(value, _bEncData); }
    int PackWeaponIdx() const { return m_PackWeaponIdx.Get(_bEncData); }
    void SetPackWeaponIdx(int value) { m_PackWeaponIdx.Set(value, _bEncData); }
    int RecommendValue1() const { return m_RecommendValue1.Get(_bEncData); }
    void SetRecommendValue1(int value) { m_RecommendValue1.Set(value, _bEncData); }
    int RecommendValue2() const { return m_RecommendValue2.Get(_bEncData); }
    void SetRecommendValue2(int value) { m_RecommendValue2.Set(value, _bEncData); }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("ProductIdx", self.m_ProductIdx, self._bEncData);
        v("StoreKey", self.m_StoreKey, self._bEncData);
        v("RecommendText1", self.m_RecommendText1, self._bEncData);
        v("RecommendText2", self.m_RecommendText2, self._bEncData);
        v("RecommendText3", self.m_RecommendText3, self._bEncData);
        v("CashGem", self.m_CashGem, self._bEncData);
        v("FreeGem", self.m_FreeGem, self._bEncData);
        v("Gold", self.m_Gold, self._bEncData);
        v("Chip", self.m_Chip, self._bEncData);
        v("PackWeaponIdx", self.m_PackWeaponIdx, self._bEncData);
        v("RecommendValue1", self.m_RecommendValue1, self._bEncData);
        v("RecommendValue2", self.m_RecommendValue2, self._bEncData);
    }

private:
    NetEncryptedValue<int> m_ProductIdx;
    NetEncryptedValue<std::string> m_StoreKey;
    NetEncryptedValue<std::string> m_RecommendText1;
    NetEncryptedValue<std::string> m_RecommendText2;
    NetEncryptedValue<std::string> m_RecommendText3;
    NetEncryptedValue<int> m_CashGem;
    NetEncryptedValue<int> m_FreeGem;
    NetEncryptedValue<int> m_Gold;
    NetEncryptedValue<int> m_Chip;
    NetEncryptedValue<int> m_PackWeaponIdx;
    NetEncryptedValue<int> m_RecommendValue1;
    NetEncryptedValue<int> m_RecommendValue2;
};
