#pragma once
// An account command that carries a user id of its own (-1 on creation): when it is above 0 it is
// sent instead of the player's.
#include <cstdint>

#include "net/CDataNet.h"

template <class Cmd, class Req, class Res = NetResponseBase>
class CDataNetWithUid : public CDataNet<Cmd, Req, Res> {
public:
    std::int64_t _lUID = -1;

    CDataNetWithUid(bool bEncData, bool bFileIO) : CDataNet<Cmd, Req, Res>(bEncData, bFileIO) {}

    void SetUID(std::int64_t uid) { _lUID = uid; }

protected:
    void ApplyOwnUserId(Req& request) override {
        if (_lUID > 0) request.Uid = _lUID;
    }
};
