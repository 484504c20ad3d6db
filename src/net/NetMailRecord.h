#pragma once
// One mail of the login data or of the mail list: its texts, its goods and its countdown, which
// runs from the moment the record was read (StartTime).
#include <string>

#include "engine/core/DateTime.h"
#include "net/CDataBase.h"
#include "net/NetGoodsRecord.h"

class NetMailRecord : public CDataBase {
public:
    int UniqIdx = 0;
    std::string MailText1;
    std::string MailText2;
    NetGoodsRecord MailGains;
    int RemainSeconds = 0;

    NetMailRecord();

    engine::DateTime StartTime() const { return startTime_; }
    // RemainSeconds less the whole seconds since StartTime, never below 0.
    int SecondsLeft() const;
    bool IsExpired() const;
    // Empty below one second of lifetime; the expiry text (1155) once expired; else
    // "{0}d {1}h", "{0}h {1}m" or "{0}m {1}s" by what is left.
    std::string GetRemainText() const;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("UniqIdx", self.UniqIdx);
        v("MailText1", self.MailText1);
        v("MailText2", self.MailText2);
        v("MailGains", self.MailGains);
        v("RemainSeconds", self.RemainSeconds);
    }

private:
    engine::DateTime startTime_;
};
