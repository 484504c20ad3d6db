#pragma once
// Amounts of goods and items that a request reports as gained or spent.
#include <vector>

#include "net/CDataBase.h"
#include "net/NetItemRecord.h"

class NetGoodsRecord : public CDataBase {
public:
    int Amount1 = 0;
    int Amount2 = 0;
    int Amount3 = 0;
    int Amount4 = 0;
    std::vector<NetItemRecord> ItemList;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("Amount1", self.Amount1);
        v("Amount2", self.Amount2);
        v("Amount3", self.Amount3);
        v("Amount4", self.Amount4);
        v("ItemList", self.ItemList);
    }
};
