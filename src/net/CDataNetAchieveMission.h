/*
 * Carries a whole batch of progress records in one request, so several missions can be reported by
 * a single command; the reply is the base template's default.
 */
#pragma once
// Reports mission progress.
#include <vector>

#include "net/CDataNet.h"
#include "net/NetMissionProgressRecord.h"

class CDataNetAchieveMissionReq : public NetRequestBase {
public:
    std::vector<NetMissionProgressRecord> MissionList;

    CDataNetAchieveMissionReq() { CommandName = "ReqAchieveMission"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("MissionList", self.MissionList);
    }

protected:
    void Dispose(bool disposing) override {
        // The request's own list is emptied first, then the base disposes its part.
        MissionList.clear();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetAchieveMission : public CDataNet<CDataNetAchieveMission, CDataNetAchieveMissionReq> {
public:
    CDataNetAchieveMission(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
