#pragma once
// The progress of one mission, as the mission achievement sends it.

#include "net/CDataBase.h"

class NetMissionProgressRecord : public CDataBase {
public:
    int TableIdx = 0;
    int Progress = 0;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("TableIdx", self.TableIdx);
        v("Progress", self.Progress);
    }
};
