#pragma once
// An item of a goods record or the login data.

#include "net/CDataBase.h"

class NetItemRecord : public CDataBase {
public:
    int UniqIdx = 0;
    int TableIdx = 0;
    int Grade = 0;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("UniqIdx", self.UniqIdx);
        v("TableIdx", self.TableIdx);
        v("Grade", self.Grade);
    }
};
