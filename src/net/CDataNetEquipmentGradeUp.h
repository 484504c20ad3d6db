/*
 * Sends the item's unique index, a grade and the goods it costs, so the price is stated by the
 * request itself.
 */
#pragma once
// Raises an equipment item's grade.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetEquipmentGradeUpReq : public NetRequestBase {
public:
    int UniqIdx = 0;
    int Grade = 0;
    NetGoodsRecord Cost;

    CDataNetEquipmentGradeUpReq() { CommandName = "ReqEquipmentGradeUp"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("UniqIdx", self.UniqIdx);
        v("Grade", self.Grade);
        v("Cost", self.Cost);
    }

protected:
    void Dispose(bool disposing) override {
        // Only the cost record is reset; UniqIdx and Grade are plain integers and keep their
        // values after disposal.
        Cost = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetEquipmentGradeUp : public CDataNet<CDataNetEquipmentGradeUp, CDataNetEquipmentGradeUpReq> {
public:
    CDataNetEquipmentGradeUp(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
