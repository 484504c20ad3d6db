/*
 * Sends the mission's table index and the goods gained from it, under a command name of its own.
 */
#pragma once
// Receives a mission's reward.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetMissionRewardReq : public NetRequestBase {
public:
    int TableIdx = 0;
    NetGoodsRecord Gains;

    CDataNetMissionRewardReq() { CommandName = "ReqMissionReward"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("TableIdx", self.TableIdx);
        v("Gains", self.Gains);
    }

protected:
    void Dispose(bool disposing) override {
        // Resets the goods but leaves TableIdx, so a request used again needs new gains and a
        // checked index.
        Gains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetMissionReward : public CDataNet<CDataNetMissionReward, CDataNetMissionRewardReq> {
public:
    CDataNetMissionReward(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
