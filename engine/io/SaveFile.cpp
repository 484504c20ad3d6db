#include "engine/io/SaveFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kSchema[] = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
// Temporary stores of a creation in progress: "<name>.new-<process id>", with SQLite's side files.
constexpr std::string_view kNewMarker = ".new-";
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

IoError::Kind KindOf(int rc) {
    if (rc == SQLITE_IOERR_SHORT_READ) return IoError::Kind::Corrupt;  // a file cut short
    if (rc == SQLITE_IOERR_READ) return IoError::Kind::Unreadable;
    switch (rc & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return IoError::Kind::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return IoError::Kind::Locked;
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return IoError::Kind::Unwritable;
        default: return IoError::Kind::Unreadable;
    }
}

IoError::Cause CauseOf(sqlite3* db, int rc) {
    if ((rc & 0xFF) == SQLITE_FULL) return IoError::Cause::DiskFull;
    if ((rc & 0xFF) == SQLITE_READONLY) return IoError::Cause::ReadOnly;
    const int error = db ? sqlite3_system_errno(db) : 0;
    if (error == ENOSPC || error == EDQUOT) return IoError::Cause::DiskFull;
    if (error == EROFS || error == EACCES || error == EPERM) return IoError::Cause::ReadOnly;
    return IoError::Cause::Unknown;
}

[[noreturn]] void Throw(sqlite3* db, int rc, const std::string& path, const std::string& action) {
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    std::string hint = KindOf(rc) == IoError::Kind::Locked ? " (another program is using it)" : "";
    throw IoError(KindOf(rc), "save file '" + path + "': " + action + ": " + detail + hint, CauseOf(db, rc));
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
    sqlite3* db = nullptr;
    const std::string& path;
    Statement(sqlite3* database, const char* sql, const std::string& file) : db(database), path(file) {
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) Throw(db, rc, path, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    // A text the store cannot take (longer than its limit) is reported as that, before the statement
    // runs with nothing bound and fails for a reason that hides it.
    void Bind(int i, const std::string& s) {
        const int rc = sqlite3_bind_text64(stmt, i, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (rc == SQLITE_TOOBIG)
            throw IoError(IoError::Kind::Unwritable, "save file '" + path + "': a text of " + std::to_string(s.size()) +
                                                         " bytes is longer than the store takes");
        if (rc != SQLITE_OK) Throw(db, rc, path, "bind a value");
    }
    std::optional<std::string> Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        if (!text) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    }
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

bool PathIsThere(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// True when a file is at the path, false when nothing is. Anything else (a folder, a device, a FIFO,
// a link to nowhere) is reported and left alone: creating a store there would replace it.
bool FileIsThere(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return false;
        throw IoError(IoError::Kind::Unreadable, "save file '" + path + "': " + std::strerror(errno));
    }
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            throw IoError(IoError::Kind::NotAFile,
                          "save file '" + path + "' is a link to a missing file; it was left as it is");
        throw IoError(IoError::Kind::Unreadable, "save file '" + path + "': " + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode))
        throw IoError(IoError::Kind::NotAFile, "save file '" + path + "' is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        throw IoError(IoError::Kind::NotAFile,
                      "save file '" + path + "' is a device or a pipe, not a file; it was left as it is");
    return true;
}

// Whether a process of that id may still be running (then its files are not ours to remove).
bool MayBeRunning(long pid) {
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// A creation stopped half-way (a crash, a kill) leaves its temporary store beside the path under the
// creating process's id; the next open removes those of processes that are gone.
void RemoveAbandonedCreations(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + std::string(kNewMarker);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(FileSystem::DirectoryOf(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        long pid = 0;
        auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (err != std::errc{} || end == rest.data()) continue;
        std::string_view suffix(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
        bool known = suffix.empty();
        for (const char* side : kSideSuffixes) known = known || suffix == side;
        if (!known || MayBeRunning(pid)) continue;
        ::unlink(entry.path().c_str());
    }
}

// A name beside the path that nothing holds yet: "<path><tag>", else "<path><tag>-2", "-3" ...
std::string FreeNameBeside(const std::string& path, const std::string& tag) {
    std::string name = path + tag;
    for (int n = 2; PathIsThere(name); ++n) name = path + tag + "-" + std::to_string(n);
    return name;
}

// A write-ahead log without its database holds the last saves of a writer that was stopped after the
// database went (a deletion cut short, a file removed by hand). It is not replayed into a new store,
// and not thrown away either: it is moved aside under a free name, which is returned.
std::optional<std::string> KeepOrphanedLog(const std::string& path) {
    const std::string wal = path + "-wal";
    struct stat st {};
    if (::lstat(wal.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return std::nullopt;
    const std::string kept = FreeNameBeside(path, ".orphaned-wal");
    if (::rename(wal.c_str(), kept.c_str()) != 0)
        throw IoError(IoError::Kind::Unwritable, "save file '" + path + "': cannot move the orphaned '" + wal +
                                                     "' aside: " + std::strerror(errno));
    return kept;
}

// Whether SQLite's reading of the write-ahead log would drop saves that were made: the log's header
// does not check, or a frame of the log's current generation does not check while a commit of that
// generation comes at or after it (recovery stops at the first bad frame and keeps only the commits
// before it). Frames of an earlier generation after the current ones, and a last transaction that
// never committed (a writer stopped in it), are how a sound log ends and drop nothing.
bool LogDropsCommits(const std::string& wal) {
    std::optional<std::vector<std::uint8_t>> bytes = FileSystem::ReadAllBytes(wal);
    if (!bytes || bytes->size() <= 32) return false;
    const std::vector<std::uint8_t>& b = *bytes;
    auto word = [&b](std::size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
    };
    const std::uint32_t magic = word(0);
    if (magic != 0x377f0682u && magic != 0x377f0683u) return true;
    const bool bigEndianSums = magic == 0x377f0683u;
    // The sums run over the file's 32-bit words in the byte order the magic names.
    auto sumWord = [&](std::size_t at) {
        if (bigEndianSums) return word(at);
        return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
    };
    std::uint32_t s1 = 0, s2 = 0;
    auto sum = [&](std::size_t from, std::size_t length) {
        for (std::size_t at = from; at + 8 <= from + length; at += 8) {
            s1 += sumWord(at) + s2;
            s2 += sumWord(at + 4) + s1;
        }
    };
    sum(0, 24);
    if (s1 != word(24) || s2 != word(28)) return true;
    const std::uint32_t pageSize = word(8) == 1 ? 65536u : word(8);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return true;
    const std::uint32_t salt1 = word(16), salt2 = word(20);
    const std::size_t frameSize = 24 + static_cast<std::size_t>(pageSize);
    bool broken = false;
    for (std::size_t at = 32; at + frameSize <= b.size(); at += frameSize) {
        if (word(at + 8) != salt1 || word(at + 12) != salt2) break;  // an earlier generation
        const bool commit = word(at + 4) != 0;
        if (!broken) {
            sum(at, 8);
            sum(at + 24, pageSize);
            broken = s1 != word(at + 16) || s2 != word(at + 20);
        }
        if (broken && commit) return true;
    }
    return false;
}

// Builds the empty store under a temporary name and renames it into place, so the path never holds a
// half-made file.
void CreateComplete(const std::string& path) {
    std::string temp = path + std::string(kNewMarker) + std::to_string(::getpid());
    ::unlink(temp.c_str());
    for (const char* suffix : kSideSuffixes) ::unlink((temp + suffix).c_str());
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

// The first 16 bytes of every SQLite database; a store is never shorter than its 100-byte header.
void CheckHeader(const std::string& path) {
    // Non-blocking, so a FIFO put there after the look above does not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw IoError(IoError::Kind::Unreadable, "save file '" + path + "' unreadable: " + std::strerror(errno));
    struct stat st {};
    char head[16] = {};
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 100) n = ::read(fd, head, sizeof head);
    const int readErrno = errno;
    ::close(fd);
    if (!S_ISREG(st.st_mode))
        throw IoError(IoError::Kind::NotAFile, "save file '" + path + "' is not a regular file; it was left as it is");
    if (n < 0 && st.st_size >= 100)
        throw IoError(IoError::Kind::Unreadable, "save file '" + path + "' unreadable: " + std::strerror(readErrno));
    static const char magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    if (n != static_cast<ssize_t>(sizeof head) || std::memcmp(head, magic, sizeof head) != 0)
        throw IoError(IoError::Kind::Corrupt,
                      "save file '" + path + "' is damaged or not a save file (" + std::to_string(st.st_size) +
                          " bytes, no database header); it was left untouched");
}

// The file reads back as a store of ours: intact pages and the key-value table with its two columns
// that are never null.
void Verify(sqlite3* db, const std::string& path) {
    {
        // The full check, not the quick one: the store is small, and only the full check finds keys
        // out of their order (a changed byte in a key name).
        Statement check(db, "PRAGMA integrity_check(1)", path);
        int step = sqlite3_step(check.stmt);
        if (step != SQLITE_ROW) Throw(db, step, path, "integrity check");
        std::optional<std::string> verdict = check.Text(0);
        if (verdict != "ok")
            throw IoError(IoError::Kind::Corrupt, "save file '" + path + "' is damaged (" + verdict.value_or("?") +
                                                      "); it was left untouched");
    }
    Statement columns(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('kv') ORDER BY cid", path);
    std::string form;
    int rc;
    while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW)
        form += columns.Text(0).value_or("") + " " + columns.Text(1).value_or("") + " " +
                std::to_string(sqlite3_column_int(columns.stmt, 2)) + " " +
                std::to_string(sqlite3_column_int(columns.stmt, 3)) + ";";
    if (rc != SQLITE_DONE) Throw(db, rc, path, "read the table form");
    if (form.empty())
        throw IoError(IoError::Kind::Corrupt,
                      "save file '" + path + "' is a database without saved values; it was left untouched");
    if (form != "key TEXT 1 1;value TEXT 1 0;")
        throw IoError(IoError::Kind::Corrupt,
                      "save file '" + path + "' holds a table of saved values of another form; it was left untouched");
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) { Open(); }

SaveFile::~SaveFile() { CloseDb(db_); }

void SaveFile::Open() {
    if (db_) return;
    RemoveAbandonedCreations(path_);
    if (!FileIsThere(path_)) {
        if (std::optional<std::string> kept = KeepOrphanedLog(path_)) keptAside_ = *kept;
        CreateComplete(path_);
    }
    CheckHeader(path_);
    // Opening replays the log and a later write starts it over: a log that would drop saves is
    // copied first, and told.
    if (LogDropsCommits(path_ + "-wal")) {
        const std::string copy = FreeNameBeside(path_, ".damaged-wal");
        std::string error;
        std::optional<std::vector<std::uint8_t>> log = FileSystem::ReadAllBytes(path_ + "-wal");
        if (log && FileSystem::WriteAllBytes(copy, *log, &error)) damagedLog_ = copy;
        if (damagedLog_.empty()) damagedLog_ = path_ + "-wal";
    }
    const bool hadShm = PathIsThere(path_ + "-shm");
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3* db = db_;
        db_ = nullptr;
        std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (db) sqlite3_close_v2(db);
        throw IoError(KindOf(rc), "save file '" + path_ + "': cannot open: " + m);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
    // Until the file has passed the checks it is only read: closing must not fold its write-ahead log
    // into it, so a refused file and its log stay exactly as found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A failure here ends the constructor, so no destructor would close the connection: it is closed
    // before the error goes on (a store that passed the checks but cannot be written, such as one of a
    // newer file format, would else keep its file open and locked for the rest of the run).
    try {
        Verify(db_, path_);
        Exec(db_, "PRAGMA journal_mode=WAL", path_);
        Exec(db_, "PRAGMA synchronous=FULL", path_);
    } catch (...) {
        CloseDb(db_);
        if (!hadShm) ::unlink((path_ + "-shm").c_str());
        throw;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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
    std::vector<Change> changes;
    changes.reserve(values.size());
    for (const auto& [key, value] : values) changes.push_back({key, value});
    Write(changes);
}

void SaveFile::Write(const std::vector<Change>& changes) {
    // Texts first: a value that cannot be written as JSON fails before anything is touched.
    std::vector<std::optional<std::string>> texts;
    texts.reserve(changes.size());
    for (const Change& change : changes)
        texts.push_back(change.value ? std::optional<std::string>(change.value->dump()) : std::nullopt);
    sqlite3* db = Db();
    Exec(db, "BEGIN IMMEDIATE", path_);
    try {
        Statement put(db,
                      "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                      path_);
        Statement del(db, "DELETE FROM kv WHERE key = ?1", path_);
        for (std::size_t i = 0; i < changes.size(); ++i) {
            Statement& statement = texts[i] ? put : del;
            statement.Bind(1, changes[i].key);
            if (texts[i]) statement.Bind(2, *texts[i]);
            int rc = sqlite3_step(statement.stmt);
            if (rc != SQLITE_DONE) Throw(db, rc, path_, (texts[i] ? "save '" : "delete '") + changes[i].key + "'");
            sqlite3_reset(statement.stmt);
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
    std::optional<std::string> text = get.Text(0);
    if (!text) throw IoError(IoError::Kind::Corrupt, "save file '" + path_ + "': value '" + key + "' is missing");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // also a number beyond the double range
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
    while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
        std::optional<std::string> key = all.Text(0);
        if (!key) throw IoError(IoError::Kind::Corrupt, "save file '" + path_ + "' holds a value without a key");
        keys.push_back(std::move(*key));
    }
    if (rc != SQLITE_DONE) Throw(db, rc, path_, "list keys");
    return keys;
}

void SaveFile::DeleteFile() {
    CloseDb(db_);
    DeleteFile(path_);
}

std::string SaveFile::KeepCopy(const std::string& tag) {
    const std::string copy = FreeNameBeside(path_, tag);
    sqlite3* db = Db();
    Statement vacuum(db, "VACUUM INTO ?1", path_);
    vacuum.Bind(1, copy);
    const int rc = sqlite3_step(vacuum.stmt);
    if (rc != SQLITE_DONE) Throw(db, rc, path_, "keep a copy as '" + copy + "'");
    return copy;
}

bool SaveFile::FileExists(const std::string& path) { return FileSystem::Exists(path); }

void SaveFile::DeleteFile(const std::string& path) {
    // The side files go first: a deletion that stops half-way never leaves them without their database.
    // Only files are removed: a folder at the path is not a store and is kept with what it holds.
    for (const char* suffix : {"-wal", "-shm", ""}) ::unlink((path + suffix).c_str());
}

}  // namespace engine
