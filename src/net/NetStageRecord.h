/*
 * Lists a stage's fields by name for a visitor, after those of CDataBase.
 */
#pragma once
// The record of one stage in the login data.

#include "net/CDataBase.h"

class NetStageRecord : public CDataBase {
public:
    int StageIdx = 0;
    bool bStageFlagA = false;
    int StageTime = 0;
    bool bStageFlagB = false;
    bool bStageFlagC = false;
    bool bStageFlagD = false;

    // Self is deduced, so the same list serves a const record and one being filled; a field left
    // out here is not visited.
    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("StageIdx", self.StageIdx);
        v("bStageFlagA", self.bStageFlagA);
        v("StageTime", self.StageTime);
        v("bStageFlagB", self.bStageFlagB);
        v("bStageFlagC", self.bStageFlagC);
        v("bStageFlagD", self.bStageFlagD);
    }
};
