/*
 * Builds the ReqStageReward request and couples it to CDataNet through a command class that adds
 * no state of its own.
 */
#pragma once
// Receives a stage's clear reward.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetStageRewardReq : public NetRequestBase {
public:
    int StageIdx = 0;
    int RewardValue = 0;
    NetGoodsRecord Gains;
    bool bStageFlag2 = false;

    CDataNetStageRewardReq() { CommandName = "ReqStageReward"; }

    // Self is deduced, so one list serves both a const request and one that a visitor fills. A new
    // field needs a line here to be visited.
    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("StageIdx", self.StageIdx);
        v("RewardValue", self.RewardValue);
        v("Gains", self.Gains);
        v("bStageFlag2", self.bStageFlag2);
    }

protected:
    void Dispose(bool disposing) override {
        Gains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetStageReward : public CDataNet<CDataNetStageReward, CDataNetStageRewardReq> {
public:
    CDataNetStageReward(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
