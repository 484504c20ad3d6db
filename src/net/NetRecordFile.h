#pragma once
// Where a command keeps the text of its last reply: one record file per name, optionally
// encrypted. The player data's record-file store implements it; the front layer hands it to the
// commands through NetClientPort. Without one the commands keep nothing, as with files turned off.
#include <optional>
#include <string>

class NetRecordFile {
public:
    virtual ~NetRecordFile() = default;
    virtual bool Save(const std::string& name, const std::string& text, const std::string& key) = 0;
    // Nothing when nothing is stored or the text does not read or decrypt.
    virtual std::optional<std::string> Load(const std::string& name, const std::string& key) = 0;
    virtual void Delete(const std::string& name) = 0;
    virtual bool Exists(const std::string& name) = 0;
};
