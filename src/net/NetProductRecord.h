#pragma once
// One product of the login data.
#include <string>

#include "net/CDataBase.h"

class NetProductRecord : public CDataBase {
public:
    int ProductIdx = 0;
    std::string ProductText;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("ProductIdx", self.ProductIdx);
        v("ProductText", self.ProductText);
    }
};
