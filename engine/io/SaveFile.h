#pragma once
// A key-value save file: each value is stored as JSON in an SQLite database (WAL, synchronous FULL).
// Every call is one transaction and is durable when it returns.
//   engine::SaveFile save(path);            // IoError: Corrupt for a damaged or foreign file, Locked,
//                                           // Unwritable, NotAFile (a folder, device or dangling link)
//   save.Save("gold", 120);
//   int gold = save.Load<int>("gold");      // IoError(KeyNotFound) if absent
//   int gems = save.Load("gems", 0);        // default when absent
// Any type with nlohmann::json conversions works (int, int64, float, double, bool, std::string,
// vectors, maps, nlohmann::json, your structs with to_json/from_json).
// A corrupt or foreign file is reported and never replaced: the file and its write-ahead log are left
// exactly as found. A number that does not fit the asked type (1e30 as an int) is a TypeMismatch.
// A new file is created complete (schema written under a temporary name, then renamed into place).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/IoError.h"
#include "engine/io/JsonFit.h"

struct sqlite3;

namespace engine {

class SaveFile {
public:
    explicit SaveFile(std::string path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::string& path() const { return path_; }

    template <class T>
    void Save(const std::string& key, const T& value) {
        SaveJson(key, nlohmann::json(value));
    }
    template <class T>
    T Load(const std::string& key) const {
        return Convert<T>(key, LoadJson(key));
    }
    template <class T>
    T Load(const std::string& key, const T& defaultValue) const {
        std::optional<nlohmann::json> j = TryLoadJson(key);
        return j ? Convert<T>(key, *j) : defaultValue;
    }
    std::string Load(const std::string& key, const char* defaultValue) const {
        return Load<std::string>(key, std::string(defaultValue));
    }
    template <class T>
    std::optional<T> TryLoad(const std::string& key) const {
        std::optional<nlohmann::json> j = TryLoadJson(key);
        if (!j) return std::nullopt;
        return Convert<T>(key, *j);
    }

    void SaveJson(const std::string& key, const nlohmann::json& value);
    nlohmann::json LoadJson(const std::string& key) const;
    std::optional<nlohmann::json> TryLoadJson(const std::string& key) const;
    // Several keys in one transaction.
    void SaveMany(const std::vector<std::pair<std::string, nlohmann::json>>& values);
    // Values written and keys deleted (no value) in one transaction: all of them, or none.
    struct Change {
        std::string key;
        std::optional<nlohmann::json> value;
    };
    void Write(const std::vector<Change>& changes);
    bool KeyExists(const std::string& key) const;
    void DeleteKey(const std::string& key);
    std::vector<std::string> Keys() const;  // sorted
    // Closes and removes the file (and its WAL side files). The object is closed afterwards.
    void DeleteFile();
    // A whole copy of the store as it reads now, beside it under a free name ("<path><tag>", then
    // with "-2" ...); its path.
    std::string KeepCopy(const std::string& tag);
    // The write-ahead log found without its store when this one was created, moved aside under this
    // path (it holds the last saves of a writer stopped after its store was removed); empty if none.
    const std::string& keptAside() const { return keptAside_; }
    // The write-ahead log found damaged on opening, so that the last saves it held were not read
    // back: the copy kept of it (or the log itself when no copy could be made); empty if none.
    const std::string& damagedLog() const { return damagedLog_; }

    // Static form, for code that names files rather than holding them.
    static bool FileExists(const std::string& path);
    static void DeleteFile(const std::string& path);

private:
    template <class T>
    static T Convert(const std::string& key, const nlohmann::json& j) {
        if (!JsonFit::Fits<T>(j)) ThrowTypeMismatch(key, "a number beyond the range of the asked type");
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            ThrowTypeMismatch(key, e.what());
        }
    }
    [[noreturn]] static void ThrowTypeMismatch(const std::string& key, const char* what);
    void Open();
    sqlite3* Db() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::string keptAside_;
    std::string damagedLog_;
};

}  // namespace engine
