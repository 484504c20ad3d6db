#pragma once
// An owned equipment item of the login data.

#include "net/CDataBase.h"

class NetEquipRecord : public CDataBase {
public:
    int UniqIdx = 0;
    int TableIdx = 0;
    bool bEquipped = false;
    int Grade = 0;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("UniqIdx", self.UniqIdx);
        v("TableIdx", self.TableIdx);
        v("bEquipped", self.bEquipped);
        v("Grade", self.Grade);
    }
};
