/*
 * Forwards the client's questions to functions installed from outside. Each call looks in one
 * shared set of slots and gives a neutral answer when its slot is empty, because calling an empty
 * std::function would throw.
 */
#include "net/NetClientPort.h"

#include <utility>

namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
NetClientPort::Slots& Installed() {
    static NetClientPort::Slots slots;
    return slots;
}

}  // namespace

void NetClientPort::Install(Slots slots) { Installed() = std::move(slots); }

void NetClientPort::Uninstall() { Installed() = Slots{}; }

std::int64_t NetClientPort::UserId() { return Installed().UserId ? Installed().UserId() : -1; }

const CDataNetPlayerLogin* NetClientPort::LoginCommand() {
    return Installed().LoginCommand ? Installed().LoginCommand() : nullptr;
}

std::unique_ptr<NetRecordFile> NetClientPort::MakeRecordFile(bool bEncData, bool bFileIO) {
    return Installed().MakeRecordFile ? Installed().MakeRecordFile(bEncData, bFileIO) : nullptr;
}

std::string NetClientPort::GetText(int textIndex) {
    return Installed().GetText ? Installed().GetText(textIndex) : std::string();
}

void NetClientPort::ShowToast(const std::string& text, float seconds) {
    if (Installed().ShowToast) Installed().ShowToast(text, seconds);
}

void NetClientPort::OnRequestFailed() {
    if (Installed().OnRequestFailed) Installed().OnRequestFailed();
}
