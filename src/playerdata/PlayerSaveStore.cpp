/*
 * Keeps unwritten changes in a map laid over the save file. A save or delete first enters the map,
 * then Flush sends the whole map as one batch, at once or when the outermost group ends. Reads ask
 * the map before the file, so they see values the disk has not taken. The map is emptied only
 * after a good write, which is what makes a failed one repeatable.
 */
#include "playerdata/PlayerSaveStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

PlayerSaveStore::PlayerSaveStore(std::string path, FailureHandler onFailure)
    : path_(std::move(path)), onFailure_(std::move(onFailure)) {
    // A missing file means a new game, the one case in which OpenFile may carry on without a file.
    // The failure handler can therefore be called before this constructor returns.
    OpenFile(!engine::SaveFile::FileExists(path_));
}

// Only a save that is not there yet may wait for a disk that takes it: an existing one that cannot
// be opened is never replaced by what a new game would write.
void PlayerSaveStore::OpenFile(bool creating) {
    try {
        file_ = std::make_unique<engine::SaveFile>(path_);
    } catch (const engine::IoError& e) {
        // Swallowed only for a new save on an unwritable place; file_ then stays null and Flush
        // tries again later. Any other error reaches the caller.
        if (!creating || e.kind() != engine::IoError::Kind::Unwritable) throw;
        engine::Log::Error("PlayerSaveStore", std::string("a new save cannot be made yet: ") + e.what());
        Fail(e);
    }
}

void PlayerSaveStore::Fail(const engine::IoError& error) {
    // Read before the flag is set, so just the first failure since the last good write is reported
    // as first.
    const bool first = !failing_;
    failing_ = true;
    if (onFailure_) onFailure_(error, first);
}

void PlayerSaveStore::ThrowKeyNotFound(const std::string& key) const {
    throw engine::IoError(engine::IoError::Kind::KeyNotFound, "save file '" + path_ + "' has no key '" + key + "'");
}

void PlayerSaveStore::ThrowTypeMismatch(const std::string& key) {
    throw engine::IoError(engine::IoError::Kind::TypeMismatch, "saved value '" + key + "' has another type");
}

void PlayerSaveStore::SaveJson(const std::string& key, const nlohmann::json& value) {
    (void)value.dump();  // refused now, not at every later write
    // Reached only if dump did not throw, so a value that cannot be written never enters the map,
    // where it would make each later batch fail.
    Change(key, value);
}

void PlayerSaveStore::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void PlayerSaveStore::Change(const std::string& key, std::optional<nlohmann::json> value) {
    // A later change to the same key replaces the earlier one. An empty optional is a pending
    // deletion, not a missing entry.
    changes_[key] = std::move(value);
    if (groupDepth_ == 0) Flush();
}

std::optional<nlohmann::json> PlayerSaveStore::TryLoadJson(const std::string& key) const {
    auto change = changes_.find(key);
    if (change == changes_.end()) return file_ ? file_->TryLoadJson(key) : std::nullopt;
    // May be empty: a pending deletion hides the value the file still holds.
    return change->second;
}

bool PlayerSaveStore::KeyExists(const std::string& key) const {
    auto change = changes_.find(key);
    if (change == changes_.end()) return file_ && file_->KeyExists(key);
    return change->second.has_value();
}

std::vector<std::string> PlayerSaveStore::Keys() const {
    std::vector<std::string> keys = file_ ? file_->Keys() : std::vector<std::string>{};
    for (const auto& [key, value] : changes_) {
        // The binary search needs the file's keys sorted, and inserting at the found place keeps
        // them so. With A and C in the file, B saved and C deleted but unwritten, the result is A,
        // B.
        auto at = std::lower_bound(keys.begin(), keys.end(), key);
        const bool present = at != keys.end() && *at == key;
        if (value && !present) keys.insert(at, key);
        if (!value && present) keys.erase(at);
    }
    return keys;
}

PlayerSaveStore::Group::Group(PlayerSaveStore& store) : store_(store) { ++store_.groupDepth_; }

PlayerSaveStore::Group::~Group() {
    // Inner groups only lower the depth; the flush comes when it is back at zero.
    if (--store_.groupDepth_ == 0) store_.Flush();
}

bool PlayerSaveStore::Flush() {
    if (changes_.empty()) return true;
    if (!file_) {
        if (engine::SaveFile::FileExists(path_)) {
            // Made by someone else meanwhile: not ours to write a new game over.
            engine::Log::Error("PlayerSaveStore", "a save appeared at '" + path_ + "'; the game's changes are kept");
            return false;
        }
        // The check above found no file, so this counts as creating. If it fails again, OpenFile
        // has already reported it.
        OpenFile(true);
        if (!file_) return false;
    }
    std::vector<engine::SaveFile::Change> batch;
    batch.reserve(changes_.size());
    // Copied rather than moved, because the changes must survive a failed write.
    for (const auto& [key, value] : changes_) batch.push_back({key, value});
    try {
        file_->Write(batch);
    } catch (const engine::IoError& e) {
        engine::Log::Error("PlayerSaveStore", std::string("not saved, kept for the next save: ") + e.what());
        Fail(e);
        return false;
    }
    changes_.clear();
    if (failing_) engine::Log::Info("PlayerSaveStore", "the changes kept since the last failure are saved");
    failing_ = false;
    return true;
}

void PlayerSaveStore::NoteDamage(const std::string& key, const std::string& what) {
    engine::Log::Warning("PlayerSaveStore", "saved value '" + key + "' is damaged (" + what + "); its default is used");
    // Only the first damage makes a copy; it has to be taken before a later write replaces the
    // damaged entry.
    if (damaged_) return;
    damaged_ = true;
    // Lets the damage be told even if an earlier notice was already taken.
    noticeTaken_ = false;
    if (!file_) return;
    try {
        damagedCopy_ = file_->KeepCopy(".damaged");
        engine::Log::Warning("PlayerSaveStore", "the damaged save is kept as '" + damagedCopy_ + "'");
    } catch (const engine::IoError& e) {
        engine::Log::Error("PlayerSaveStore", std::string("no copy of the damaged save could be kept: ") + e.what());
    }
}

std::optional<PlayerSaveStore::Notice> PlayerSaveStore::TakeNotice() {
    if (noticeTaken_) return std::nullopt;
    Notice notice;
    // Without a copy, the notice names the save itself.
    if (damaged_) notice.DamagedCopy = damagedCopy_.empty() ? path_ : damagedCopy_;
    if (file_) {
        notice.KeptLog = file_->keptAside();
        notice.DamagedLog = file_->damagedLog();
    }
    // Returns before the notice is marked as taken, so a call with nothing to tell does not use it
    // up.
    if (notice.DamagedCopy.empty() && notice.KeptLog.empty() && notice.DamagedLog.empty()) return std::nullopt;
    noticeTaken_ = true;
    return notice;
}

void PlayerSaveStore::DeleteFile() {
    // Dropped first, or the next flush would write the old game's values into the new file.
    changes_.clear();
    failing_ = false;
    if (file_) file_->DeleteFile();
    // Also covers the case where no file was open here.
    engine::SaveFile::DeleteFile(path_);
    // Released before reopening, so that a failed OpenFile leaves file_ null, the state Flush
    // takes as not made yet.
    file_.reset();
    OpenFile(true);
}
