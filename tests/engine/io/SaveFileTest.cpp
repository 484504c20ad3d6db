#include "engine/io/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
}  // namespace engine
