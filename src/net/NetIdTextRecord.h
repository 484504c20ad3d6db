#pragma once
// A number and a text of the login data's name list.
#include <string>

#include "net/CDataBase.h"

class NetIdTextRecord : public CDataBase {
public:
    int IdValue = 0;
    std::string Text;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        CDataBase::Members(self, v);
        v("IdValue", self.IdValue);
        v("Text", self.Text);
    }
};
