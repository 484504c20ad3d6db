/*
 * Sends a table index and the goods gained; the members match those of the mission reward request,
 * and the command name tells the two apart.
 */
#pragma once
// Receives a mission-point reward.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetMissionPointRewardReq : public NetRequestBase {
public:
    int TableIdx = 0;
    NetGoodsRecord Gains;

    // The one value here that separates this request from the mission reward's on the wire.
    CDataNetMissionPointRewardReq() { CommandName = "ReqMissionPointReward"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("TableIdx", self.TableIdx);
        v("Gains", self.Gains);
    }

protected:
    void Dispose(bool disposing) override {
        Gains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetMissionPointReward : public CDataNet<CDataNetMissionPointReward, CDataNetMissionPointRewardReq> {
public:
    CDataNetMissionPointReward(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
