#pragma once
// What the server client asks of the layers above it: the player's user id and login command for
// the common request members, the record-file store for cached replies, a text by index and a
// toast for the replies that show one, and the network manager's note of a failed request. The
// front layer installs it at start-up; each slot left empty answers as if there were no player
// data, no store and no screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/NetRecordFile.h"

class CDataNetPlayerLogin;

class NetClientPort {
public:
    struct Slots {
        std::function<std::int64_t()> UserId;
        std::function<const CDataNetPlayerLogin*()> LoginCommand;
        std::function<std::unique_ptr<NetRecordFile>(bool bEncData, bool bFileIO)> MakeRecordFile;
        std::function<std::string(int textIndex)> GetText;
        std::function<void(const std::string& text, float seconds)> ShowToast;
        std::function<void()> OnRequestFailed;
    };

    static void Install(Slots slots);
    static void Uninstall();

    static std::int64_t UserId();  // -1 without player data
    static const CDataNetPlayerLogin* LoginCommand();
    static std::unique_ptr<NetRecordFile> MakeRecordFile(bool bEncData, bool bFileIO);
    static std::string GetText(int textIndex);
    static void ShowToast(const std::string& text, float seconds);
    static void OnRequestFailed();
};
