/*
 * Sends two mission lists with a refresh number and a rate, so the renewed missions travel in the
 * request. The reply is the template's default.
 */
#pragma once
// Renews a mission list.
#include <vector>

#include "net/CDataNet.h"
#include "net/NetMissionFlagRecord.h"
#include "net/NetMissionRecord.h"

class CDataNetRefreshMissionListReq : public NetRequestBase {
public:
    int RefreshValue = 0;
    std::vector<NetMissionRecord> MissionList;
    std::vector<NetMissionFlagRecord> MissionFlagList;
    // The only floating-point member, so compare it with a tolerance, not for equality.
    float RefreshRate = 0.0f;

    CDataNetRefreshMissionListReq() { CommandName = "ReqRefreshMissionList"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("RefreshValue", self.RefreshValue);
        v("MissionList", self.MissionList);
        v("MissionFlagList", self.MissionFlagList);
        v("RefreshRate", self.RefreshRate);
    }

protected:
    void Dispose(bool disposing) override {
        // Clearing empties both lists but may keep their capacity; the refresh number and rate are
        // not touched.
        MissionList.clear();
        MissionFlagList.clear();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetRefreshMissionList : public CDataNet<CDataNetRefreshMissionList, CDataNetRefreshMissionListReq> {
public:
    CDataNetRefreshMissionList(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
