#pragma once
// One mission of the login data or of a mission refresh.

#include "net/CDataBase.h"

class NetMissionRecord : public CDataBase {
public:
    int TableIdx = 0;
    int Progress = 0;
    int MissionValue = 0;
    bool bMissionFlag = false;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("TableIdx", self.TableIdx);
        v("Progress", self.Progress);
        v("MissionValue", self.MissionValue);
        v("bMissionFlag", self.bMissionFlag);
    }
};
