#pragma once
// The members every reply carries. `ResultCode` 1000 is success; `Message` is the server's text
// that the maintenance alert shows. A reply that handles some failing codes itself overrides
// HandleError.
#include <string>

#include "net/CDataBase.h"

class NetResponseBase : public CDataBase {
public:
    std::string CommandName;
    int ResultCode = 0;
    int ResponseValue = 0;
    std::string Message;

    // True when this reply dealt with its failing code itself (the generic alerts are skipped);
    // bRetry tells whether the command should be sent again.
    virtual bool HandleError(bool& bRetry) {
        bRetry = false;
        return false;
    }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("CommandName", self.CommandName);
        v("ResultCode", self.ResultCode);
        v("ResponseValue", self.ResponseValue);
        v("Message", self.Message);
    }

private:
    int ClientCode = 1001;  // nothing reads it
};
