#pragma once
// The player's save as the game writes it: the save file with the changes it has not taken yet.
//   store.Save("GOLD", 120);          // written at once, or kept when the write fails
//   {
//       PlayerSaveStore::Group one(store);
//       store.Save("GEM", 10);        // a price ...
//       store.Save("UNLOCKED_PET", list);  // ... and what it pays for
//   }                                 // written together, in one transaction, or neither
// A write that fails (full disk, read-only folder, another program holding the file) throws
// nothing: the changes stay here, reads see them, and every later save writes them again together
// with its own, so nothing the player earned is dropped while the game runs. Each failed write is
// handed to the failure handler (the game tells the player), marked when it is the first since the
// last good write.
// Reads go to the file for what no change holds. The file's own errors on opening (damaged,
// foreign, locked) are raised as by engine::SaveFile; a new save that cannot be made (a full or
// read-only disk at the first start) is a new game kept here, the file made by the first save
// that can make it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/SaveFile.h"

class PlayerSaveStore {
public:
    using FailureHandler = std::function<void(const engine::IoError& error, bool firstSinceGoodWrite)>;

    explicit PlayerSaveStore(std::string path, FailureHandler onFailure = nullptr);

    const std::string& path() const { return path_; }

    template <class T>
    void Save(const std::string& key, const T& value) {
        SaveJson(key, nlohmann::json(value));
    }
    // A value that cannot be written as JSON (text that is not UTF-8) is refused here, as by the file.
    void SaveJson(const std::string& key, const nlohmann::json& value);
    void DeleteKey(const std::string& key);

    template <class T>
    T Load(const std::string& key) const {
        std::optional<T> value = TryLoad<T>(key);
        if (!value) ThrowKeyNotFound(key);
        return *value;
    }
    template <class T>
    T Load(const std::string& key, const T& defaultValue) const {
        std::optional<T> value = TryLoad<T>(key);
        return value ? *value : defaultValue;
    }
    template <class T>
    std::optional<T> TryLoad(const std::string& key) const {
        auto change = changes_.find(key);
        if (change == changes_.end()) return file_ ? file_->TryLoad<T>(key) : std::nullopt;
        if (!change->second) return std::nullopt;
        return FromJson<T>(key, *change->second);
    }
    std::optional<nlohmann::json> TryLoadJson(const std::string& key) const;
    bool KeyExists(const std::string& key) const;
    std::vector<std::string> Keys() const;  // sorted

    // Writes inside a group wait for its end (the outermost one, when groups nest) and go in one
    // transaction with everything still unwritten.
    class Group {
    public:
        explicit Group(PlayerSaveStore& store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        PlayerSaveStore& store_;
    };

    // Writes every unwritten change in one transaction; true when nothing is left unwritten.
    bool Flush();
    bool HasUnsavedChanges() const { return !changes_.empty(); }

    // Removes the file and every unwritten change; an empty file takes its place.
    void DeleteFile();

    // A value or record found damaged (it does not read, or its key is none the game writes): the
    // reader takes its default. The first one keeps a whole copy of the file beside it, before
    // anything is written over it.
    void NoteDamage(const std::string& key, const std::string& what);
    // What the player is to be told of the save, once: the copy kept of a damaged save, the
    // write-ahead log found without its save and kept aside, the copy of a damaged log whose last
    // saves were not read back. Empty paths for none.
    struct Notice {
        std::string DamagedCopy;
        std::string KeptLog;
        std::string DamagedLog;
    };
    std::optional<Notice> TakeNotice();

private:
    template <class T>
    static std::optional<T> FromJson(const std::string& key, const nlohmann::json& j) {
        if (!engine::JsonFit::Fits<T>(j)) ThrowTypeMismatch(key);
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception&) {
            ThrowTypeMismatch(key);
        }
    }
    [[noreturn]] static void ThrowTypeMismatch(const std::string& key);
    [[noreturn]] void ThrowKeyNotFound(const std::string& key) const;
    void OpenFile(bool created);
    void Fail(const engine::IoError& error);
    void Change(const std::string& key, std::optional<nlohmann::json> value);

    std::string path_;
    std::unique_ptr<engine::SaveFile> file_;  // null while a new save could not be made
    // Key order, so a retried write is the same transaction whatever order the changes came in.
    std::map<std::string, std::optional<nlohmann::json>> changes_;
    int groupDepth_ = 0;
    bool failing_ = false;  // the last write failed
    bool damaged_ = false;
    bool noticeTaken_ = false;
    std::string damagedCopy_;
    FailureHandler onFailure_;
};
