#pragma once
// The members every request carries. A request record's constructor sets `CommandName` ("Req" and
// the command); the command fills the others before each send (NetCommand::FillCommonFields).
#include <cstdint>
#include <optional>
#include <string>

#include "net/CDataBase.h"

class NetRequestBase : public CDataBase {
public:
    std::optional<std::string> CommandName;
    std::optional<std::string> Platform;
    std::optional<std::string> AppVersion;
    std::int64_t Uid = 0;
    std::optional<std::string> RequestId;
    std::optional<std::string> AuthKey;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("CommandName", self.CommandName);
        v("Platform", self.Platform);
        v("AppVersion", self.AppVersion);
        v("Uid", self.Uid);
        v("RequestId", self.RequestId);
        v("AuthKey", self.AuthKey);
    }
};
