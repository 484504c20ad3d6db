#include "flow/NetRecordFileStore.h"

bool NetRecordFileStore::Save(const std::string& name, const std::string& text, const std::string& key) {
    return m_cFileIO.SaveFileData(text, std::string(), name, false, key);
}

std::optional<std::string> NetRecordFileStore::Load(const std::string& name, const std::string& key) {
    return m_cFileIO.LoadFileData(std::string(), name, key);
}

void NetRecordFileStore::Delete(const std::string& name) { m_cFileIO.DeleteFileData(name, std::string()); }

bool NetRecordFileStore::Exists(const std::string& name) { return m_cFileIO.ExistsFileData(std::string(), name); }
