/*
 * Sends two attendance numbers together with the goods gained, so the gains are part of the
 * request and not of a reply type declared here.
 */
#pragma once
// Receives the day's attendance reward.
#include "net/CDataNet.h"
#include "net/NetGoodsRecord.h"

class CDataNetAttendanceReceiveReq : public NetRequestBase {
public:
    int AttendanceValue1 = 0;
    int AttendanceValue2 = 0;
    NetGoodsRecord AttendanceGains;

    CDataNetAttendanceReceiveReq() { CommandName = "ReqAttendanceReceive"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("AttendanceValue1", self.AttendanceValue1);
        v("AttendanceValue2", self.AttendanceValue2);
        // The record is handed over as one nested member under its own name.
        v("AttendanceGains", self.AttendanceGains);
    }

protected:
    void Dispose(bool disposing) override {
        // Assigning a fresh record resets its contents in one step.
        AttendanceGains = NetGoodsRecord();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetAttendanceReceive : public CDataNet<CDataNetAttendanceReceive, CDataNetAttendanceReceiveReq> {
public:
    CDataNetAttendanceReceive(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
