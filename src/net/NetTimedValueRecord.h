#pragma once
// A value with its time text, as the login data lists them.
#include <string>

#include "net/CDataBase.h"

class NetTimedValueRecord : public CDataBase {
public:
    int RefreshValue = 0;
    std::string TimeText;
    float RefreshRate = 0.0f;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("RefreshValue", self.RefreshValue);
        v("TimeText", self.TimeText);
        v("RefreshRate", self.RefreshRate);
    }
};
