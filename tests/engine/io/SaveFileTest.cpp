#include "engine/io/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(SaveFile, TypedValuesRoundTrip) {
    TempDir dir;
    std::string path = dir.File("save.db");
    {
        SaveFile save(path);
        save.Save("int", 42);
        save.Save("float", 0.1f);
        save.Save("double", 0.1 + 0.2);
        save.Save("bool", true);
        save.Save("string", std::string("h\xC3\xA9llo \"quoted\"\n"));
        save.Save("int64", std::int64_t{9'007'199'254'740'993});
        save.Save("list", std::vector<int>{3, 1, 2});
        save.Save("map", std::map<std::string, int>{{"a", 1}});
        save.SaveJson("json", nlohmann::json{{"k", {1, 2}}});
        save.Save("int", 43);  // replaces
    }
    SaveFile save(path);
    EXPECT_EQ(save.Load<int>("int"), 43);
    EXPECT_EQ(save.Load<float>("float"), 0.1f);
    EXPECT_EQ(save.Load<double>("double"), 0.1 + 0.2);
    EXPECT_EQ(save.Load<bool>("bool"), true);
    EXPECT_EQ(save.Load<std::string>("string"), "h\xC3\xA9llo \"quoted\"\n");
    EXPECT_EQ(save.Load<std::int64_t>("int64"), 9'007'199'254'740'993);
    EXPECT_EQ(save.Load<std::vector<int>>("list"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ((save.Load<std::map<std::string, int>>("map")).at("a"), 1);
    EXPECT_EQ(save.LoadJson("json")["k"][1], 2);
    EXPECT_EQ(save.Load("missing", 5), 5);
    EXPECT_EQ(save.Load("missing", "text"), "text");
    EXPECT_FALSE(save.TryLoad<int>("missing"));
    EXPECT_TRUE(save.KeyExists("bool"));

    try {
        save.Load<int>("missing");
        FAIL() << "a missing key must be reported";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::KeyNotFound);
    }
    try {
        save.Load<int>("string");
        FAIL() << "a mistyped load must be reported";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::TypeMismatch);
    }

    save.DeleteKey("bool");
    EXPECT_FALSE(save.KeyExists("bool"));
    EXPECT_EQ(save.Keys().front(), "double");
    save.DeleteFile();
    EXPECT_FALSE(FileSystem::Exists(path));
    save.Save("fresh", 1);  // a deleted file is made anew on the next save
    EXPECT_EQ(save.Keys(), (std::vector<std::string>{"fresh"}));
}

TEST(SaveFile, ValueSurvivesProcessRestart) {
    TempDir dir;
    std::string path = dir.File("save.db");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        try {
            SaveFile save(path);
            save.Save("gold", 1234);
        } catch (...) {
            _exit(1);
        }
        _exit(0);  // no destructors, no orderly close
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SaveFile save(path);
    EXPECT_EQ(save.Load<int>("gold"), 1234);
}

TEST(SaveFile, KilledWriterLeavesLastCommittedValue) {
    TempDir dir;
    std::string path = dir.File("save.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        try {
            SaveFile save(path);
            for (std::int32_t i = 1;; ++i) {
                save.SaveMany({{"counter", i}, {"payload", std::string(static_cast<std::size_t>(i % 5000), 'x')}});
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(2);  // reported only once durable
            }
        } catch (...) {
            _exit(1);
        }
    }
    close(fds[1]);
    std::int32_t last = 0, value = 0;
    while (last < 40 && read(fds[0], &value, sizeof value) == sizeof value) last = value;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    ASSERT_GE(last, 40);

    SaveFile save(path);  // opens, passes the integrity check
    int counter = save.Load<int>("counter");
    EXPECT_GE(counter, last);
    EXPECT_LE(counter, last + 1);  // at most the one commit in flight when the signal came
    EXPECT_EQ(save.Load<std::string>("payload").size(), static_cast<std::size_t>(counter % 5000));
}

void ExpectCorruptAndUntouched(const std::string& path) {
    auto before = FileSystem::ReadAllBytes(path);
    ASSERT_TRUE(before);
    try {
        SaveFile save(path);
        FAIL() << "a damaged file must be reported";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::Corrupt) << e.what();
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    EXPECT_EQ(FileSystem::ReadAllBytes(path), before) << "a damaged file must not be replaced";
}

TEST(SaveFile, DamagedFilesAreReportedNotReplaced) {
    TempDir dir;
    // Garbage.
    std::string garbage = dir.File("garbage.db");
    std::string noise;
    for (int i = 0; i < 8192; ++i) noise += static_cast<char>((i * 131 + 7) & 0xFF);
    ASSERT_TRUE(FileSystem::WriteAllText(garbage, noise));
    ExpectCorruptAndUntouched(garbage);

    // Empty.
    std::string empty = dir.File("empty.db");
    ASSERT_TRUE(FileSystem::WriteAllText(empty, ""));
    ExpectCorruptAndUntouched(empty);

    // Truncated: a real store cut in half.
    std::string truncated = dir.File("truncated.db");
    {
        SaveFile save(truncated);
        for (int i = 0; i < 400; ++i) save.Save("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    auto size = std::filesystem::file_size(truncated);
    ASSERT_GT(size, 8192u);
    std::filesystem::resize_file(truncated, size / 2);
    ExpectCorruptAndUntouched(truncated);

    // Header intact, pages overwritten.
    std::string scribbled = dir.File("scribbled.db");
    {
        SaveFile save(scribbled);
        for (int i = 0; i < 400; ++i) save.Save("key" + std::to_string(i), std::string(200, 'z'));
    }
    {
        auto bytes = *FileSystem::ReadAllBytes(scribbled);
        for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<std::uint8_t>(i);
        ASSERT_TRUE(FileSystem::WriteAllBytes(scribbled, bytes));
    }
    ExpectCorruptAndUntouched(scribbled);

    // Another program's database.
    std::string foreign = dir.File("foreign.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE other(x); INSERT INTO other VALUES(1);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ExpectCorruptAndUntouched(foreign);
}

// A write-ahead log left without its database (a deletion that stopped half-way, or a file removed
// by hand) holds values of a store that is gone; a new file at that path starts empty.
TEST(SaveFile, NewFileIgnoresTheLogOfADeletedOne) {
    TempDir dir;
    std::string path = dir.File("save.db");
    std::string staleLog = dir.File("stale-wal");
    {
        SaveFile save(path);
        save.Save("gold", 120);
        ASSERT_TRUE(FileSystem::Exists(path + "-wal"));
        std::filesystem::copy_file(path + "-wal", staleLog);
    }
    SaveFile::DeleteFile(path);
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_FALSE(FileSystem::Exists(path + "-wal"));
    std::filesystem::copy_file(staleLog, path + "-wal");
    SaveFile fresh(path);
    EXPECT_TRUE(fresh.Keys().empty());
    EXPECT_EQ(fresh.Load("gold", 0), 0);
    fresh.Save("gems", 3);
    EXPECT_EQ(fresh.Keys(), (std::vector<std::string>{"gems"}));
}

TEST(SaveFile, NewFileAppearsComplete) {
    TempDir dir;
    std::string path = dir.File("nested/folder/save.db");
    { SaveFile save(path); }
    EXPECT_TRUE(FileSystem::Exists(path));
    EXPECT_GE(std::filesystem::file_size(path), 512u);
    for (const std::string& name : FileSystem::ListFiles(dir.File("nested/folder")))
        EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
}

void Sql(const std::string& path, const char* sql, bool keepLog = false) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Other programs' tables named like ours: a key that may be null must never reach a caller.
TEST(SaveFile, ForeignTableOfAnotherFormIsRefused) {
    TempDir dir;
    const char* forms[] = {
        "CREATE TABLE kv(key TEXT, value TEXT); INSERT INTO kv VALUES(NULL, '1');",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO kv VALUES(NULL, '1');",
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT); INSERT INTO kv VALUES('gold', NULL);",
        "CREATE TABLE kv(k TEXT PRIMARY KEY NOT NULL, v TEXT NOT NULL);",
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, extra);",
    };
    int i = 0;
    for (const char* form : forms) {
        std::string path = dir.File("foreign" + std::to_string(i++) + ".db");
        Sql(path, form);
        ExpectCorruptAndUntouched(path);
    }
}

// A refused file keeps its write-ahead log: closing the refused store must not fold the log into it.
TEST(SaveFile, RefusedFileKeepsItsLog) {
    TempDir dir;
    std::string path = dir.File("foreign.db");
    Sql(path, "PRAGMA journal_mode=WAL; CREATE TABLE other(x); INSERT INTO other VALUES(1), (2), (3);", true);
    ASSERT_TRUE(FileSystem::Exists(path + "-wal"));
    auto log = FileSystem::ReadAllBytes(path + "-wal");
    ASSERT_TRUE(log && !log->empty());
    const bool hadShm = FileSystem::Exists(path + "-shm");
    ExpectCorruptAndUntouched(path);
    EXPECT_EQ(FileSystem::ReadAllBytes(path + "-wal"), log) << "the log of a refused file must stay as it was";
    EXPECT_EQ(FileSystem::Exists(path + "-shm"), hadShm);
}

IoError::Kind KindOfOpening(const std::string& path, std::string* message = nullptr) {
    try {
        SaveFile save(path);
        save.Keys();
    } catch (const IoError& e) {
        if (message) *message = e.what();
        return e.kind();
    }
    ADD_FAILURE() << path << " opened";
    return IoError::Kind::Closed;
}

// What stands at the save path when it is no file is named as such, never read as damage, never
// waited on and never replaced.
TEST(SaveFile, NoFileAtThePathIsReportedAndKept) {
    TempDir dir;
    std::string folder = dir.File("folder.db");
    ASSERT_TRUE(FileSystem::CreateDirectory(folder));
    ASSERT_TRUE(FileSystem::WriteAllText(folder + "/inside.txt", "kept"));
    std::string fifo = dir.File("fifo.db");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::string device = dir.File("device.db");
    std::filesystem::create_symlink("/dev/null", device);
    std::string dangling = dir.File("dangling.db");
    std::filesystem::create_symlink(dir.File("nowhere/save.db"), dangling);

    for (const std::string& path : {folder, fifo, device, dangling}) {
        std::string message;
        EXPECT_EQ(KindOfOpening(path, &message), IoError::Kind::NotAFile) << path << ": " << message;
        EXPECT_NE(message.find(path), std::string::npos) << message;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dangling)) << "a dangling link must not be replaced";
    EXPECT_FALSE(FileSystem::Exists(dir.File("nowhere")));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    SaveFile::DeleteFile(folder);
    EXPECT_EQ(FileSystem::ReadAllText(folder + "/inside.txt"), "kept") << "deleting a store never empties a folder";
}

TEST(SaveFile, StoreHeldByAnotherConnectionIsLockedNotDamaged) {
    TempDir dir;
    std::string path = dir.File("save.db");
    { SaveFile save(path); save.Save("gold", 1); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO kv VALUES('x', '1');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::string message;
    EXPECT_EQ(KindOfOpening(path, &message), IoError::Kind::Locked) << message;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    SaveFile save(path);
    EXPECT_EQ(save.Load<int>("gold"), 1);
}

// A creation killed half-way leaves "<name>.new-<pid>" files; the next open removes those of
// processes that are gone and keeps those of running ones, which may still be creating.
TEST(SaveFile, AbandonedCreationIsRemovedOnTheNextOpen) {
    TempDir dir;
    std::string path = dir.File("save.db");
    pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = path + ".new-" + std::to_string(gone);
    const std::string alive = path + ".new-" + std::to_string(getppid());
    const std::string other = path + ".new-notes";
    for (const std::string& name : {dead, dead + "-wal", dead + "-shm", dead + "-journal", alive, other})
        ASSERT_TRUE(FileSystem::WriteAllText(name, "x"));
    { SaveFile save(path); }
    for (const std::string& name : {dead, dead + "-wal", dead + "-shm", dead + "-journal"})
        EXPECT_FALSE(FileSystem::Exists(name)) << name;
    EXPECT_TRUE(FileSystem::Exists(alive));
    EXPECT_TRUE(FileSystem::Exists(other));
}

// What opening a store at `path` raises in a process of another user when this one is root (root
// writes through every permission), -1 when it opens, -2 when the child could not run.
int KindOfOpeningAsAnotherUser(const std::string& path) {
    pid_t child = fork();
    if (child < 0) return -2;
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        try {
            SaveFile save(path);
            save.Save("gold", 1);
        } catch (const IoError& e) {
            _exit(static_cast<int>(e.kind()));
        } catch (...) {
            _exit(101);
        }
        _exit(102);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 100) return WIFEXITED(status) && WEXITSTATUS(status) == 102 ? -1 : -2;
    return WEXITSTATUS(status);
}

// A folder or a store the game may not write is named as such (the player can free or move it), not
// read as damage.
TEST(SaveFile, ReadOnlyFolderOrStoreIsUnwritableNotDamaged) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.File("locked");
    ASSERT_TRUE(FileSystem::CreateDirectory(folder));
    const std::string kept = folder + "/kept.db";
    { SaveFile save(kept); save.Save("gold", 7); }
    ASSERT_EQ(chmod(kept.c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    EXPECT_EQ(KindOfOpeningAsAnotherUser(folder + "/new.db"), static_cast<int>(IoError::Kind::Unwritable));
    EXPECT_EQ(KindOfOpeningAsAnotherUser(kept), static_cast<int>(IoError::Kind::Unwritable));
    EXPECT_FALSE(FileSystem::Exists(folder + "/new.db"));
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    SaveFile save(kept);
    EXPECT_EQ(save.Load<int>("gold"), 7);
}

// Opening looks at the header only: a store longer than any whole-file read allows (here made so by
// sparse space after its last page) opens at once.
TEST(SaveFile, HeaderCheckDoesNotReadTheWholeFile) {
    TempDir dir;
    const std::string path = dir.File("long.db");
    { SaveFile save(path); save.Save("gold", 9); }
    std::filesystem::resize_file(path, 4 * FileSystem::DefaultReadLimit);
    SaveFile save(path);
    EXPECT_EQ(save.Load<int>("gold"), 9);
}

int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// A store that reads as ours but cannot be written (its header names a newer write format) is refused
// with its connection closed: nothing of it stays open or locked, and it is left as found.
TEST(SaveFile, StoreRefusedAfterItsChecksIsClosed) {
    TempDir dir;
    const std::string path = dir.File("newer.db");
    { SaveFile save(path); save.Save("gold", 5); }
    auto bytes = *FileSystem::ReadAllBytes(path);
    bytes[18] = 0xF8;  // a write format beyond any this SQLite knows: the file only reads
    bytes[19] = 1;     // and a rollback journal, so the open has to switch to write-ahead logging
    ASSERT_TRUE(FileSystem::WriteAllBytes(path, bytes));
    const int before = OpenDescriptors();
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            SaveFile save(path);
            save.Save("gold", 6);
            ADD_FAILURE() << "a store of a newer write format was written";
        } catch (const IoError& e) {
            EXPECT_EQ(e.kind(), IoError::Kind::Unwritable) << e.what();
        }
    }
    EXPECT_EQ(OpenDescriptors(), before) << "a refused store stays open";
    EXPECT_EQ(FileSystem::ReadAllBytes(path), bytes);
}

// Numbers that do not fit the asked type are a type mismatch, never a cast that is undefined or wraps;
// text that does not parse (a number beyond the double range) is damage, reported as an IoError.
// Every connection opened while it is registered takes texts of 4 KiB at most, so a test reaches
// the store's length limit without a gigabyte of text.
int LimitTextLength(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 4096);
    return SQLITE_OK;
}

TEST(SaveFile, ATextLongerThanTheStoreTakesIsReportedAsThat) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    { SaveFile save(path); save.Save("notice", std::string("short")); }
    const auto limit = reinterpret_cast<void (*)()>(&LimitTextLength);
    ASSERT_EQ(sqlite3_auto_extension(limit), SQLITE_OK);
    struct Unregister {
        void (*limit)();
        ~Unregister() { sqlite3_cancel_auto_extension(limit); }
    } unregister{limit};
    SaveFile save(path);
    try {
        save.Save("notice", std::string(8000, 'n'));
        ADD_FAILURE() << "a text past the limit was taken";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::Unwritable) << e.what();
        EXPECT_NE(std::string(e.what()).find("a text of 8002 bytes is longer than the store takes"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(save.Load<std::string>("notice"), "short");
    save.Save("gold", 5);
    EXPECT_EQ(save.Load<int>("gold"), 5);
}

TEST(SaveFile, NumbersBeyondTheAskedTypeAreMismatches) {
    TempDir dir;
    std::string path = dir.File("save.db");
    SaveFile save(path);
    save.Save("huge", 1e30);
    save.Save("wide", std::int64_t{1} << 40);
    save.Save("negative", -1);
    save.Save("whole", 3.0);
    save.SaveJson("list", nlohmann::json::parse("[1, 2.18e22]"));
    save.SaveJson("pairs", nlohmann::json::parse("[[1e30, \"a\"]]"));
    save.SaveJson("object", nlohmann::json::parse("{\"a\": 4294967296}"));
    auto mismatch = [&](auto load) {
        try {
            load();
        } catch (const IoError& e) {
            return e.kind() == IoError::Kind::TypeMismatch;
        }
        return false;
    };
    EXPECT_TRUE(mismatch([&] { return save.Load<int>("huge"); }));
    EXPECT_TRUE(mismatch([&] { return save.Load<std::int64_t>("huge"); }));
    EXPECT_TRUE(mismatch([&] { return save.Load("huge", 5); }));
    EXPECT_TRUE(mismatch([&] { return save.Load<int>("wide"); }));
    EXPECT_TRUE(mismatch([&] { return save.Load<unsigned>("negative"); }));
    EXPECT_TRUE(mismatch([&] { return save.Load<std::vector<int>>("list"); }));
    EXPECT_TRUE(mismatch([&] { return save.Load<std::map<int, std::string>>("pairs"); }));
    EXPECT_TRUE(mismatch([&] { return save.Load<std::map<std::string, int>>("object"); }));
    EXPECT_EQ(save.Load<float>("huge"), 1e30f);
    EXPECT_EQ(save.Load<double>("huge"), 1e30);
    EXPECT_EQ(save.Load<std::int64_t>("wide"), std::int64_t{1} << 40);
    EXPECT_EQ(save.Load<int>("whole"), 3);
    EXPECT_EQ((save.Load<std::map<std::string, std::int64_t>>("object")).at("a"), 4294967296);

    Sql(path, "INSERT INTO kv VALUES('beyond', '1e400'), ('bigger', '[1, {\"a\": -2e999}]')");
    for (const char* key : {"beyond", "bigger"}) {
        try {
            save.LoadJson(key);
            ADD_FAILURE() << key << " loaded";
        } catch (const IoError& e) {
            EXPECT_EQ(e.kind(), IoError::Kind::Corrupt) << e.what();
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
