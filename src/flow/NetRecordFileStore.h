#pragma once
// The commands' record files on the player data's record-file store (CFileIO): encrypted when the
// command encrypts its data, nothing at all when its files are off.
#include <optional>
#include <string>

#include "net/NetRecordFile.h"
#include "playerdata/CFileIO.h"

class NetRecordFileStore : public NetRecordFile {
public:
    NetRecordFileStore(bool bEncData, bool bFileIO) : m_cFileIO(bEncData, bFileIO, false) {}

    bool Save(const std::string& name, const std::string& text, const std::string& key) override;
    std::optional<std::string> Load(const std::string& name, const std::string& key) override;
    void Delete(const std::string& name) override;
    bool Exists(const std::string& name) override;

private:
    CFileIO<std::string> m_cFileIO;
};
