#pragma once
// The login command of the server client. Only its reply record is used so far: the player data
// looks entries up in its two lists (by key text and by id). The game's flows never send the
// command, so the reply stays empty.
#include <optional>
#include <string>
#include <vector>

struct LoginListKeyEntry {
    std::string Key;
    std::string Value;
};

struct LoginListIdEntry {
    int Id = 0;
    int Value = 0;
};

struct CDataNetPlayerLoginRes {
    std::vector<LoginListKeyEntry> KeyList;
    std::vector<LoginListIdEntry> IdList;
};

class CDataNetPlayerLogin {
public:
    // The last reply; none until the command has been answered.
    std::optional<CDataNetPlayerLoginRes> m_cDataRes;
};
