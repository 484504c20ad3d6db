#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/JsonContainer.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDir.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(FileSystem, ReadWriteReplaceDeleteMove) {
    TempDir dir;
    std::string a = dir.File("a.txt");
    std::string error;
    EXPECT_FALSE(FileSystem::ReadAllText(a, &error));
    EXPECT_NE(error.find("a.txt"), std::string::npos);

    ASSERT_TRUE(FileSystem::WriteAllText(a, "one"));
    ASSERT_TRUE(FileSystem::ReplaceAtomically(a, "two"));
    EXPECT_EQ(FileSystem::ReadAllText(a), "two");
    EXPECT_EQ(FileSystem::ListFiles(dir.path()), (std::vector<std::string>{"a.txt"}));  // no temporary left

    EXPECT_FALSE(FileSystem::ReplaceAtomically(dir.File("missing/x.txt"), "x", &error));
    EXPECT_FALSE(error.empty());

    ASSERT_TRUE(FileSystem::CreateDirectory(dir.File("sub/deeper")));
    EXPECT_TRUE(FileSystem::IsDirectory(dir.File("sub/deeper")));
    ASSERT_TRUE(FileSystem::Move(a, dir.File("sub/b.txt")));
    EXPECT_FALSE(FileSystem::Exists(a));
    EXPECT_EQ(FileSystem::ReadAllBytes(dir.File("sub/b.txt")), (std::vector<std::uint8_t>{'t', 'w', 'o'}));
    EXPECT_TRUE(FileSystem::Delete(dir.File("sub/b.txt")));
    EXPECT_TRUE(FileSystem::Delete(dir.File("sub/b.txt")));  // already gone is fine
    EXPECT_EQ(FileSystem::Combine("x/", "y"), "x/y");
    EXPECT_EQ(FileSystem::DirectoryOf("file"), ".");
}

TEST(JsonContainer, TypedLoadsAndClearErrors) {
    TempDir dir;
    std::string path = dir.File("tables.json");
    EXPECT_THROW(JsonContainer::Open(path), IoError);
    ASSERT_TRUE(FileSystem::WriteAllText(path, R"({"Stage": [{"ID": 1}, {"ID": 2}], "Version": 3})"));
    auto c = JsonContainer::Open(path);
    EXPECT_TRUE(c.KeyExists("Stage"));
    EXPECT_FALSE(c.KeyExists("stage"));
    EXPECT_EQ(c.Load<int>("Version"), 3);
    EXPECT_EQ(c.LoadJson("Stage").size(), 2u);
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"Stage", "Version"}));
    try {
        c.Load<int>("Missing");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::KeyNotFound);
    }
    try {
        c.Load<std::string>("Version");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::TypeMismatch);
        EXPECT_NE(std::string(e.what()).find("Version"), std::string::npos);
    }
    for (const char* bad : {"{\"a\": ", "[1, 2]", "", "nonsense"}) {
        try {
            JsonContainer::FromText(bad, "bad.json");
            FAIL() << bad;
        } catch (const IoError& e) {
            EXPECT_EQ(e.kind(), IoError::Kind::Corrupt);
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
        }
    }
}

TEST(PlayerPrefs, StoresTypedSettings) {
    TempDir dir;
    PlayerPrefs::SetStorePath(dir.File("prefs.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
    PlayerPrefs::SetInt("volume", 3);
    PlayerPrefs::SetFloat("sensitivity", 0.75f);
    PlayerPrefs::SetString("name", "Ostra");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ostra");
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);  // another type: the default
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::Close();
    PlayerPrefs::SetStorePath("");
}

TEST(PlayerPrefs, DamagedStoreIsReportedAndKept) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    ASSERT_TRUE(FileSystem::WriteAllText(path, std::string(4096, 'J')));
    int errors = 0;
    int sub = Log::Subscribe([&](const LogMessage& m) { errors += m.level == LogLevel::Error; });
    Log::SetEchoLevel(LogLevel::Error);
    PlayerPrefs::SetStorePath(path);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9);
    PlayerPrefs::SetInt("volume", 1);
    EXPECT_GE(errors, 1);
    EXPECT_EQ(FileSystem::ReadAllText(path), std::string(4096, 'J'));
    Log::Unsubscribe(sub);
    Log::SetEchoLevel(LogLevel::Warning);
    PlayerPrefs::Close();
    PlayerPrefs::SetStorePath("");
}

}  // namespace
}  // namespace engine
