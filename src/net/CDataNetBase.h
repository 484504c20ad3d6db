#pragma once
// Base of every command, over the command's own type, so that SetOnEnd chains into a send call
// with the command's type.
#include <utility>

#include "net/NetCommand.h"

template <class T>
class CDataNetBase : public NetCommand {
public:
    T& SetOnEnd(NetEndCallback callback) {
        NetCommand::SetOnEnd(std::move(callback));
        return static_cast<T&>(*this);
    }

protected:
    CDataNetBase(bool bEncData, bool bFileIO) : NetCommand(bEncData, bFileIO) {}
};
