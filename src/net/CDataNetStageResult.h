/*
 * Defines a stage request named ReqStageResult and the command that binds it to CDataNet. Members
 * hands the base's fields, then its own, to a visitor as pairs of name and reference.
 */
#pragma once
// Reports a stage's result.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetStageResultReq : public NetRequestBase {
public:
    int StageIdx = 0;
    bool bStageFlag1 = false;
    int StageValue = 0;
    NetGoodsRecord Gains;
    bool bStageFlag2 = false;

    CDataNetStageResultReq() { CommandName = "ReqStageResult"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("StageIdx", self.StageIdx);
        v("bStageFlag1", self.bStageFlag1);
        v("StageValue", self.StageValue);
        v("Gains", self.Gains);
        v("bStageFlag2", self.bStageFlag2);
    }

protected:
    // Only Gains is replaced with a default-constructed record here, before the base has its turn;
    // the numbers and flags keep their values.
    void Dispose(bool disposing) override {
        Gains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetStageResult : public CDataNet<CDataNetStageResult, CDataNetStageResultReq> {
public:
    CDataNetStageResult(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
