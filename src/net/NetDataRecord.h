#pragma once
// Base of the nested records of replies and requests (goods, items, missions, mail …): plain
// members that travel in the JSON and a disposed flag.
#include "net/CDataBase.h"

class NetDataRecord : public CDataBase {
public:
    using CDataBase::Dispose;
    bool IsDisposed() const { return bDisposed; }

protected:
    void Dispose(bool disposing) override {
        (void)disposing;
        bDisposed = true;
    }

private:
    bool bDisposed = false;
};
