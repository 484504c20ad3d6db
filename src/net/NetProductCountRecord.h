#pragma once
// How often a product was bought, as the login data lists it.

#include "net/CDataBase.h"

class NetProductCountRecord : public CDataBase {
public:
    int ProductIdx = 0;
    int Count = 0;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("ProductIdx", self.ProductIdx);
        v("Count", self.Count);
    }
};
