#pragma once
// The flag of one mission.

#include "net/CDataBase.h"

class NetMissionFlagRecord : public CDataBase {
public:
    int TableIdx = 0;
    bool bMissionFlag = false;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("TableIdx", self.TableIdx);
        v("bMissionFlag", self.bMissionFlag);
    }
};
