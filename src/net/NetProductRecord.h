#pragma once
// One product of the login data.
#include <string>

#include "net/NetDataRecord.h"

class NetProductRecord : public NetDataRecord {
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
