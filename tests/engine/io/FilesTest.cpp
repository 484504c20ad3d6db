/*
 * Exercises the file layer on real files: plain file operations, JSON tables, the range check on
 * JSON numbers, and the PlayerPrefs store. Each test that touches the disk works in its own
 * TempDir. PlayerPrefs is reached through static calls and keeps its store path between them, so
 * each of its tests sets a path first and closes the store before the folder goes out of scope.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>

#include "engine/core/Log.h"
#include <map>
#include <optional>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/JsonContainer.h"
#include "engine/io/JsonFit.h"
#include "engine/io/SaveFile.h"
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

    // The parent folder does not exist, and the replace must fail rather than create it.
    EXPECT_FALSE(FileSystem::ReplaceAtomically(dir.File("missing/x.txt"), "x", &error));
    EXPECT_FALSE(error.empty());

    ASSERT_TRUE(FileSystem::CreateDirectory(dir.File("sub/deeper")));
    EXPECT_TRUE(FileSystem::IsDirectory(dir.File("sub/deeper")));
    ASSERT_TRUE(FileSystem::Move(a, dir.File("sub/b.txt")));
    EXPECT_FALSE(FileSystem::Exists(a));
    // The bytes are those of the second write, so the move carried the replaced content along.
    EXPECT_EQ(FileSystem::ReadAllBytes(dir.File("sub/b.txt")), (std::vector<std::uint8_t>{'t', 'w', 'o'}));
    EXPECT_TRUE(FileSystem::Delete(dir.File("sub/b.txt")));
    EXPECT_TRUE(FileSystem::Delete(dir.File("sub/b.txt")));  // already gone is fine
    EXPECT_EQ(FileSystem::Combine("x/", "y"), "x/y");
    // A bare name has no folder part; the result is the current directory, not an empty string.
    EXPECT_EQ(FileSystem::DirectoryOf("file"), ".");
}

// Read whole only what is a plain file of a sensible size; nothing waits for a writer or reads on
// without end.
TEST(FileSystem, ReadsRefuseWhatIsNoPlainFile) {
    TempDir dir;
    ASSERT_TRUE(FileSystem::CreateDirectory(dir.File("folder")));
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that does not
    // check the file kind first would hang this test.
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    // /dev/zero never reaches an end. It stands behind a link, so the refusal has to come from
    // what the link points to.
    std::filesystem::create_symlink("/dev/zero", dir.File("zero"));
    // One byte more than the limit of 4096 used in the loop.
    ASSERT_TRUE(FileSystem::WriteAllText(dir.File("big"), std::string(4097, 'x')));
    const std::pair<std::string, const char*> cases[] = {
        {"folder", "folder"}, {"fifo", "pipe"}, {"zero", "device"}, {"big", "limit of 4096 bytes"}};
    for (const auto& [name, why] : cases) {
        std::string error;
        EXPECT_FALSE(FileSystem::ReadAllText(dir.File(name), &error, 4096)) << name;
        EXPECT_FALSE(FileSystem::ReadAllBytes(dir.File(name), nullptr, 4096)) << name;
        EXPECT_NE(error.find(why), std::string::npos) << error;
        EXPECT_NE(error.find(dir.File(name)), std::string::npos) << error;
    }
    // The same file passes when the limit equals its size: 4097 bytes are allowed, so the limit is
    // inclusive.
    EXPECT_EQ(FileSystem::ReadAllText(dir.File("big"), nullptr, 4097)->size(), 4097u);
}

// The atomic replace puts a plain file where a plain file or nothing was, and nowhere else: never over
// a device node, a FIFO, a folder or a link (whose target it would not write either).
TEST(FileSystem, ReplaceKeepsWhatIsNoPlainFile) {
    TempDir dir;
    ASSERT_TRUE(FileSystem::WriteAllText(dir.File("target"), "kept"));
    std::filesystem::create_symlink(dir.File("target"), dir.File("link"));
    std::filesystem::create_symlink("/dev/full", dir.File("full"));
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    ASSERT_TRUE(FileSystem::CreateDirectory(dir.File("folder")));
    std::vector<std::string> names = {"link", "full", "fifo", "folder"};
    // Making a device node needs privileges that an ordinary user lacks, so this case joins the
    // list only when mknod succeeds.
    if (mknod(dir.File("device").c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0) names.push_back("device");
    for (const std::string& name : names) {
        std::string error;
        EXPECT_FALSE(FileSystem::ReplaceAtomically(dir.File(name), "new", &error)) << name;
        EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
        struct stat st {};
        // lstat describes the link itself. With stat, "link" would show its regular target and the
        // check below would fail although nothing was replaced.
        ASSERT_EQ(lstat(dir.File(name).c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << name << " was replaced";
    }
    // Catches a write that went through the link instead of replacing it.
    EXPECT_EQ(FileSystem::ReadAllText(dir.File("target")), "kept");
    // A refused replace must not leave its temporary file behind either.
    for (const std::string& name : FileSystem::ListFiles(dir.path()))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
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
    // In order: cut off, an array at the top, empty, no JSON at all, and two numbers beyond the
    // double range, one of them nested. Each is Corrupt, and the message carries the name handed
    // to FromText.
    for (const char* bad : {"{\"a\": ", "[1, 2]", "", "nonsense", "{\"a\":1e400}", "{\"a\":[-1e400]}"}) {
        try {
            JsonContainer::FromText(bad, "bad.json");
            FAIL() << bad;
        } catch (const IoError& e) {
            EXPECT_EQ(e.kind(), IoError::Kind::Corrupt);
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
        }
    }
}

TEST(JsonContainer, NumbersBeyondTheAskedTypeAreMismatches) {
    auto c = JsonContainer::FromText(R"({"big": 2.18e22, "list": [1, 3e9], "fine": 7.0})", "numbers.json");
    for (const char* key : {"big", "list"}) {
        try {
            // Both branches must yield an int, hence at(0). Element 0 is 1 and would fit; the
            // error has to come from converting the whole list, where 3e9 exceeds 2147483647.
            key == std::string("big") ? c.Load<int>(key) : c.Load<std::vector<int>>(key).at(0);
            FAIL() << key;
        } catch (const IoError& e) {
            EXPECT_EQ(e.kind(), IoError::Kind::TypeMismatch);
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos);
        }
    }
    EXPECT_EQ(c.Load<double>("big"), 2.18e22);
    // Written as a floating number, yet its value fits an int, so it loads.
    EXPECT_EQ(c.Load<int>("fine"), 7);
}

// One JSON text and whether it fits each type. There is no column for double, because every row is
// expected to fit it.
struct FitCase {
    const char* json;
    bool asInt, asUnsigned, asInt64, asFloat;
};

// The edges of each type: the last value that fits and the first that does not.
TEST(JsonFit, NumbersAgainstEachType) {
    // Fractions are judged after truncation toward zero: 2147483647.9 becomes 2147483647 and fits
    // an int, and -0.5 becomes 0 and fits even unsigned. 9.2233720368547758e18 is 2^63 as a
    // double, one past the largest int64. 3.5e38 lies above the largest float, about 3.4e38.
    const FitCase cases[] = {
        {"2147483647", true, true, true, true},
        {"2147483648", false, true, true, true},
        {"-2147483648", true, false, true, true},
        {"-2147483649", false, false, true, true},
        {"4294967296", false, false, true, true},
        {"-1", true, false, true, true},
        {"2147483647.9", true, true, true, true},
        {"2147483648.0", false, true, true, true},
        {"-2147483648.9", true, false, true, true},
        {"-0.5", true, true, true, true},
        {"9223372036854775807", false, false, true, true},
        {"18446744073709551615", false, false, false, true},
        {"9.2233720368547758e18", false, false, false, true},
        {"1e30", false, false, false, true},
        {"3.5e38", false, false, false, false},
        {"-1e300", false, false, false, false},
        {"\"text\"", true, true, true, true},  // another kind: left to get<T>(), which reports it
        {"true", true, true, true, true},
    };
    for (const FitCase& c : cases) {
        const nlohmann::json j = nlohmann::json::parse(c.json);
        EXPECT_EQ(JsonFit::Fits<int>(j), c.asInt) << c.json;
        EXPECT_EQ(JsonFit::Fits<unsigned>(j), c.asUnsigned) << c.json;
        EXPECT_EQ(JsonFit::Fits<std::int64_t>(j), c.asInt64) << c.json;
        EXPECT_EQ(JsonFit::Fits<float>(j), c.asFloat) << c.json;
        EXPECT_TRUE(JsonFit::Fits<double>(j)) << c.json;
    }
    // A map with int keys is written as an array of [key, value] pairs, so this is one vector
    // element holding one pair. The check must descend through all levels to find 1e10, too big
    // for int but fine for double.
    const nlohmann::json nested = nlohmann::json::parse(R"([[[1, {"a": [2, 1e10]}]]])");
    EXPECT_FALSE((JsonFit::Fits<std::vector<std::map<int, std::map<std::string, std::vector<int>>>>>(nested)));
    EXPECT_TRUE((JsonFit::Fits<std::vector<std::map<int, std::map<std::string, std::vector<double>>>>>(nested)));
    // A pair without its value still has its key converted.
    EXPECT_FALSE((JsonFit::Fits<std::map<int, float>>(nlohmann::json::parse("[[1, 0.5], [4.4e58]]"))));
    // The key 7 fits and there is no value to judge, so the incomplete pair passes the range
    // check.
    EXPECT_TRUE((JsonFit::Fits<std::map<int, float>>(nlohmann::json::parse("[[1, 0.5], [7]]"))));
    // Null stands for an empty optional; a number inside one is held to the limits of int.
    EXPECT_TRUE(JsonFit::Fits<std::optional<int>>(nlohmann::json()));
    EXPECT_FALSE(JsonFit::Fits<std::optional<int>>(nlohmann::json(1e10)));
}

TEST(PlayerPrefs, StoresTypedSettings) {
    TempDir dir;
    PlayerPrefs::SetStorePath(dir.File("prefs.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
    PlayerPrefs::SetInt("volume", 3);
    PlayerPrefs::SetFloat("sensitivity", 0.75f);
    PlayerPrefs::SetString("name", "Ostra");
    PlayerPrefs::Save();
    // After Close the next read has to open the store again, so the values below prove what
    // reached the file.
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

TEST(PlayerPrefs, NumbersBeyondTheTypeReadAsTheDefault) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    {
        // The store is an ordinary SaveFile, which lets the test plant values that SetInt and
        // SetFloat could not take. The block closes it before PlayerPrefs opens the same path.
        SaveFile other(path);
        other.Save("wide", std::int64_t{1} << 40);
        other.Save("huge", 1e300);
    }
    PlayerPrefs::SetStorePath(path);
    // 2^40 exceeds int and 1e300 exceeds float. SaveFile::Load throws a type mismatch for such
    // values even with a default given, while PlayerPrefs returns the default.
    EXPECT_EQ(PlayerPrefs::GetInt("wide", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("huge", 0.5f), 0.5f);
    PlayerPrefs::Close();
    PlayerPrefs::SetStorePath("");
}

TEST(PlayerPrefs, DamagedStoreIsReportedAndKept) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    // 4096 bytes of one letter: a file with content, but without a database header.
    ASSERT_TRUE(FileSystem::WriteAllText(path, std::string(4096, 'J')));
    int errors = 0;
    // The bool adds 0 or 1. The lambda holds a reference to the local counter, so it must be
    // unsubscribed before the test returns.
    int sub = Log::Subscribe([&](const LogMessage& m) { errors += m.level == LogLevel::Error; });
    Log::SetEchoLevel(LogLevel::Error);
    PlayerPrefs::SetStorePath(path);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9);
    // Writing to the damaged store must neither throw nor touch the file, as the byte comparison
    // below confirms.
    PlayerPrefs::SetInt("volume", 1);
    // At least one, since the read and the write may each report the damage.
    EXPECT_GE(errors, 1);
    EXPECT_EQ(FileSystem::ReadAllText(path), std::string(4096, 'J'));
    Log::Unsubscribe(sub);
    Log::SetEchoLevel(LogLevel::Warning);
    PlayerPrefs::Close();
    PlayerPrefs::SetStorePath("");
}

}  // namespace
}  // namespace engine
