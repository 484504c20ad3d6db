#include "engine/io/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr char kSchema[] = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";

[[noreturn]] void Throw(sqlite3* db, int rc, const std::string& path, const std::string& action) {
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int primary = rc & 0xFF;
    IoError::Kind kind = (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) ? IoError::Kind::Corrupt
                         : (primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
                            primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
                             ? IoError::Kind::Unwritable
                             : IoError::Kind::Unreadable;
    throw IoError(kind, "save file '" + path + "': " + action + ": " + detail);
}

void Exec(sqlite3* db, const char* sql, const std::string& path) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string m = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        Throw(db, rc, path, m);
    }
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql, const std::string& path) {
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) Throw(db, rc, path, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    void Bind(int i, const std::string& s) { sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT); }
};

void CloseDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

void FsyncPath(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Builds the empty store under a temporary name and renames it into place, so the path never holds a
// half-made file.
void CreateComplete(const std::string& path) {
    std::string temp = path + ".new-" + std::to_string(::getpid());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((temp + suffix).c_str());
    std::string dir = FileSystem::DirectoryOf(path);
    std::string error;
    if (!FileSystem::CreateDirectory(dir, &error)) throw IoError(IoError::Kind::Unwritable, error);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        CloseDb(db);
        throw IoError(IoError::Kind::Unwritable, "save file '" + path + "': cannot create: " + m);
    }
    try {
        Exec(db, "PRAGMA journal_mode=WAL", path);
        Exec(db, kSchema, path);
        Exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", path);
    } catch (...) {
        CloseDb(db);
        ::unlink(temp.c_str());
        throw;
    }
    CloseDb(db);
    FsyncPath(temp);
    // Side files without their database (left by a deletion that stopped half-way) belong to no store:
    // SQLite would replay them into the new file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string side = path + suffix;
        if (::unlink(side.c_str()) != 0 && errno != ENOENT) {
            ::unlink(temp.c_str());
            throw IoError(IoError::Kind::Unwritable, "save file '" + path + "': cannot remove the stale '" + side +
                                                         "': " + std::strerror(errno));
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw IoError(IoError::Kind::Unwritable, "save file '" + path + "': cannot move the new file into place");
    }
    FsyncPath(dir);
}

void CheckHeader(const std::string& path) {
    std::string error;
    auto bytes = FileSystem::ReadAllBytes(path, &error);
    if (!bytes) throw IoError(IoError::Kind::Unreadable, "save file unreadable: " + error);
    static const char magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    if (bytes->size() < 100 || std::memcmp(bytes->data(), magic, 16) != 0)
        throw IoError(IoError::Kind::Corrupt,
                      "save file '" + path + "' is damaged or not a save file (" + std::to_string(bytes->size()) +
                          " bytes, no database header); it was left untouched");
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) { Open(); }

SaveFile::~SaveFile() { CloseDb(db_); }

void SaveFile::Open() {
    if (db_) return;
    if (!FileSystem::Exists(path_)) CreateComplete(path_);
    CheckHeader(path_);
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3* db = db_;
        db_ = nullptr;
        std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (db) sqlite3_close_v2(db);
        throw IoError(IoError::Kind::Unreadable, "save file '" + path_ + "': cannot open: " + m);
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        {
            Statement check(db_, "PRAGMA quick_check", path_);
            int step = sqlite3_step(check.stmt);
            if (step != SQLITE_ROW) Throw(db_, step, path_, "integrity check");
            const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
            if (!verdict || std::strcmp(verdict, "ok") != 0)
                throw IoError(IoError::Kind::Corrupt, "save file '" + path_ + "' is damaged (" +
                                                          std::string(verdict ? verdict : "?") +
                                                          "); it was left untouched");
        }
        {
            Statement table(db_, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='kv'", path_);
            if (sqlite3_step(table.stmt) != SQLITE_ROW)
                throw IoError(IoError::Kind::Corrupt,
                              "save file '" + path_ + "' is a database without saved values; it was left untouched");
        }
        Exec(db_, "PRAGMA journal_mode=WAL", path_);
        Exec(db_, "PRAGMA synchronous=FULL", path_);
    } catch (const IoError& e) {
        // A file that cannot be read back as a store is damaged, whatever SQLite called the failure.
        CloseDb(db_);
        throw IoError(IoError::Kind::Corrupt, e.what());
    }
}

sqlite3* SaveFile::Db() const {
    const_cast<SaveFile*>(this)->Open();
    return db_;
}

void SaveFile::ThrowTypeMismatch(const std::string& key, const char* what) {
    throw IoError(IoError::Kind::TypeMismatch, "saved value '" + key + "' has another type: " + what);
}

void SaveFile::SaveJson(const std::string& key, const nlohmann::json& value) { SaveMany({{key, value}}); }

void SaveFile::SaveMany(const std::vector<std::pair<std::string, nlohmann::json>>& values) {
    sqlite3* db = Db();
    Exec(db, "BEGIN IMMEDIATE", path_);
    try {
        Statement put(db,
                      "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                      path_);
        for (const auto& [key, value] : values) {
            put.Bind(1, key);
            put.Bind(2, value.dump());
            int rc = sqlite3_step(put.stmt);
            if (rc != SQLITE_DONE) Throw(db, rc, path_, "save '" + key + "'");
            sqlite3_reset(put.stmt);
        }
        Exec(db, "COMMIT", path_);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<nlohmann::json> SaveFile::TryLoadJson(const std::string& key) const {
    sqlite3* db = Db();
    Statement get(db, "SELECT value FROM kv WHERE key = ?1", path_);
    get.Bind(1, key);
    int rc = sqlite3_step(get.stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Throw(db, rc, path_, "load '" + key + "'");
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(get.stmt, 0));
    int size = sqlite3_column_bytes(get.stmt, 0);
    try {
        return nlohmann::json::parse(std::string(text ? text : "", static_cast<std::size_t>(size)));
    } catch (const nlohmann::json::parse_error& e) {
        throw IoError(IoError::Kind::Corrupt, "save file '" + path_ + "': value '" + key + "' is damaged: " + e.what());
    }
}

nlohmann::json SaveFile::LoadJson(const std::string& key) const {
    auto j = TryLoadJson(key);
    if (!j) throw IoError(IoError::Kind::KeyNotFound, "save file '" + path_ + "' has no key '" + key + "'");
    return *j;
}

bool SaveFile::KeyExists(const std::string& key) const {
    sqlite3* db = Db();
    Statement get(db, "SELECT 1 FROM kv WHERE key = ?1", path_);
    get.Bind(1, key);
    int rc = sqlite3_step(get.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Throw(db, rc, path_, "look up '" + key + "'");
    return rc == SQLITE_ROW;
}

void SaveFile::DeleteKey(const std::string& key) {
    sqlite3* db = Db();
    Statement del(db, "DELETE FROM kv WHERE key = ?1", path_);
    del.Bind(1, key);
    int rc = sqlite3_step(del.stmt);
    if (rc != SQLITE_DONE) Throw(db, rc, path_, "delete '" + key + "'");
}

std::vector<std::string> SaveFile::Keys() const {
    sqlite3* db = Db();
    Statement all(db, "SELECT key FROM kv ORDER BY key", path_);
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0)));
    if (rc != SQLITE_DONE) Throw(db, rc, path_, "list keys");
    return keys;
}

void SaveFile::DeleteFile() {
    CloseDb(db_);
    DeleteFile(path_);
}

bool SaveFile::FileExists(const std::string& path) { return FileSystem::Exists(path); }

void SaveFile::DeleteFile(const std::string& path) {
    // The side files go first: a deletion that stops half-way never leaves them without their database.
    for (const char* suffix : {"-wal", "-shm", ""}) FileSystem::Delete(path + suffix);
}

}  // namespace engine
