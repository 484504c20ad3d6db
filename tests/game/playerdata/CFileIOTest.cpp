/*
 * Runs file stores against real files in a temporary directory that the fixture makes for a test
 * and removes afterwards. The fixture points the data path, the resources path, the stored
 * settings and the cipher at that directory and a fixed key, and collects logged errors. Tests
 * plant or damage files under `base` or under the resources' OfflineDatas, load or save through a
 * CFileIO or a CachedCommand, then check the returned text, the bytes on disk and the log.
 * CachedCommand adds the parse step, so a load that fails before parsing can be told from one
 * whose text is refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "net/CipherConfig.h"
#include "net/NetCrypto.h"
#include "playerdata/CDataFileIOBase.h"
#include "playerdata/CFileIO.h"

namespace {

namespace fs = std::filesystem;

struct Reply {
    int Code = 0;
    std::string Name;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the namespace of Reply or the object file tests no longer compile.
void to_json(nlohmann::json& j, const Reply& r) { j = {{"Code", r.Code}, {"Name", r.Name}}; }
void from_json(const nlohmann::json& j, Reply& r) {
    // at() throws on a missing key, so {"Other":1} ends as a refused load instead of a Reply with
    // default values.
    r.Code = j.at("Code").get<int>();
    r.Name = j.at("Name").get<std::string>();
}

// A command that keeps its cached reply as "code:name".
class CachedCommand : public CDataFileIOBase<Reply> {
public:
    CachedCommand(bool enc, bool files) : CDataFileIOBase<Reply>(enc, files) {}
    bool ParseLoadedData(const std::string& text, bool fromFile) override {
        // Counted before any check, so a refused text counts as well and a count of 0 proves that
        // the load stopped earlier.
        ++parseCalls;
        EXPECT_TRUE(fromFile);
        // Splits at the first colon: "12:shipped copy" gives 12 and "shipped copy", and later
        // colons stay in the name. A missing colon is the one refusal, since atoi turns text
        // without a number into 0.
        const auto colon = text.find(':');
        if (colon == std::string::npos) return false;
        data.Code = std::atoi(text.substr(0, colon).c_str());
        data.Name = text.substr(colon + 1);
        return true;
    }
    Reply data;
    int parseCalls = 0;
};

// Binary mode keeps line endings as stored, which the byte for byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    // A fresh root has no OfflineDatas directory yet, and an ofstream does not create directories.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class CFileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ostra79-cfileio-XXXXXX").string();
        // mkdtemp writes the final name over the X's in `pattern`, so `root` may be taken from it
        // only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::Application::SetPersistentDataPath((root / "data").string());
        engine::Application::SetResourcesPath((root / "res").string());
        engine::PlayerPrefs::SetStorePath((root / "prefs.db").string());
        // With the key fixed here, tests can encrypt and decrypt through NetCrypto themselves and
        // compare the result with what a store wrote.
        NetCrypto::Configure("0123456789abcdefghijklmnopqrstuv", *CipherConfig::ParseHex("a1b2c3d4e5f60718293a4b5c6d7e8f90"));
        // The handler captures the fixture and fills its `errors`, so it must not outlive it;
        // TearDown unsubscribes by this id before anything else.
        logId = engine::Log::Subscribe([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.push_back(m.text);
        });
        // Asked for after the data path is set, so that it belongs to this test's directory.
        base = CFileIOText::BasePath();
    }
    void TearDown() override {
        engine::Log::Unsubscribe(logId);
        // Closes the settings store before the directory holding its file is removed.
        engine::PlayerPrefs::Close();
        NetCrypto::ResetConfiguration();
        engine::Application::Reset();
        std::error_code ec;
        // The error_code overload does not throw on a file system error, so a failed cleanup does
        // not fail the test.
        fs::remove_all(root, ec);
    }
    bool LoggedWith(const std::string& prefix) const {
        // rfind with position 0 can match at the start alone, which makes this a starts-with test.
        for (const auto& e : errors)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }

    fs::path root;
    fs::path base;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(CFileIOTest, UnencryptedDataGoesUnderTheNoEncName) {
    CachedCommand command(false, true);
    // The command puts the NoEnc suffix on by itself: callers pass "Foo" to save, load, check and
    // delete alike. A CFileIO used directly takes the file name as it is, as the tests with "A"
    // and "Rec" show.
    command.SaveFileData("Foo", "7:pistol", "");
    EXPECT_EQ(ReadFile(base / "FooNoEnc"), "7:pistol");
    EXPECT_FALSE(fs::exists(base / "TmpFooNoEnc"));  // the temporary file was renamed into place
    EXPECT_EQ(CFileIOText::TempPath("", "FooNoEnc"), (base / "TmpFooNoEnc").string());
    EXPECT_TRUE(command.ExistsFileData("Foo"));
    ASSERT_TRUE(command.LoadFileData("Foo", ""));
    EXPECT_EQ(command.data.Code, 7);
    EXPECT_EQ(command.data.Name, "pistol");
    command.DeleteFileData("Foo");
    EXPECT_FALSE(command.ExistsFileData("Foo"));
    command.DeleteFileData("Foo");  // a missing file is no error
    EXPECT_TRUE(errors.empty());
}

TEST_F(CFileIOTest, LinesAreJoinedAndTheTextTrimmed) {
    // The flags are, in order: encrypt, store active, and keep records in the settings instead of
    // files.
    CFileIO<Reply> io(false, true, false);
    // Both kinds of line ending are read and come back as a plain newline; the last one is trimmed
    // away with the spaces at either end.
    WriteFile(base / "A", "one\r\ntwo\nthree\n");
    EXPECT_EQ(io.LoadFileData("A", ""), "one\ntwo\nthree");
    WriteFile(base / "B", "  padded \n\n");
    EXPECT_EQ(io.LoadFileData("B", ""), "padded");
}

TEST_F(CFileIOTest, NothingWithoutFileOrResourceAndNoParse) {
    CachedCommand command(false, true);
    EXPECT_FALSE(command.LoadFileData("Missing", ""));
    EXPECT_EQ(command.parseCalls, 0);
    CFileIO<Reply> io(false, true, false);
    EXPECT_EQ(io.LoadFileData("Missing", ""), std::nullopt);
}

TEST_F(CFileIOTest, MissingFileFallsBackToTheShippedCopyOnce) {
    const std::string shipped = "12:shipped copy\n";
    WriteFile(root / "res" / "OfflineDatas" / "ListNoEnc", shipped);
    CachedCommand command(false, true);
    ASSERT_TRUE(command.LoadFileData("List", ""));
    EXPECT_EQ(command.data.Name, "shipped copy");
    // The copy keeps the trailing newline that the loaded text has lost to trimming, so the file
    // is copied as it was and not written from the text.
    EXPECT_EQ(ReadFile(base / "ListNoEnc"), shipped);  // byte for byte
    // From now on the file is read, whatever the resource holds.
    WriteFile(root / "res" / "OfflineDatas" / "ListNoEnc", "99:changed");
    ASSERT_TRUE(command.LoadFileData("List", ""));
    EXPECT_EQ(command.data.Code, 12);
}

TEST_F(CFileIOTest, ShippedCopyOfAnEncryptingStoreIsStoredEncrypted) {
    // The newline after the cipher text must survive the copy and must not upset decryption,
    // neither on the first load from the resource nor on the second from the stored file.
    const std::string shipped = *NetCrypto::EncryptString("3:from the build") + "\n";
    WriteFile(root / "res" / "OfflineDatas" / "Enc", shipped);
    CachedCommand command(true, true);
    ASSERT_TRUE(command.LoadFileData("Enc", ""));
    EXPECT_EQ(command.data.Name, "from the build");
    EXPECT_EQ(ReadFile(base / "Enc"), shipped);
    ASSERT_TRUE(command.LoadFileData("Enc", ""));
    EXPECT_EQ(command.data.Code, 3);
}

TEST_F(CFileIOTest, InactiveStoreDoesNothing) {
    WriteFile(base / "X", "there");
    CFileIO<Reply> io(false, false, false);
    EXPECT_FALSE(io.ExistsFileData("X"));
    EXPECT_EQ(io.LoadFileData("X", ""), std::nullopt);
    EXPECT_FALSE(io.SaveFileData(std::string("new"), "X", false, ""));
    EXPECT_EQ(ReadFile(base / "X"), "there");
    CachedCommand command(true, false);
    EXPECT_FALSE(command.LoadFileData("X", ""));
}

TEST_F(CFileIOTest, CrashBeforeTheRenameKeepsTheOldRecord) {
    CFileIO<Reply> io(true, true, false);
    ASSERT_TRUE(io.SaveFileData(std::string("old record"), "Rec", false, ""));
    // The state a crash leaves between writing the temporary file and renaming it: a complete or
    // partial temporary file beside the untouched record.
    WriteFile(base / "TmpRec", "half-writ");
    EXPECT_EQ(io.LoadFileData("Rec", ""), "old record");
    // The next save overwrites the leftover and replaces the record.
    ASSERT_TRUE(io.SaveFileData(std::string("new record"), "Rec", false, ""));
    EXPECT_EQ(io.LoadFileData("Rec", ""), "new record");
    EXPECT_FALSE(fs::exists(base / "TmpRec"));
}

TEST_F(CFileIOTest, FailedWriteLeavesTheRecordAsItWas) {
    CFileIO<Reply> io(false, true, false);
    ASSERT_TRUE(io.SaveFileData(std::string("kept"), "Rec", false, ""));
    // A directory under the temporary name makes opening it for writing fail whatever rights the
    // test runs with. The save stops there, before the record is touched.
    fs::create_directories(base / "TmpRec");  // the temporary file cannot be written
    EXPECT_FALSE(io.SaveFileData(std::string("lost"), "Rec", false, ""));
    EXPECT_TRUE(LoggedWith("CFileIO SaveFile error : "));
    EXPECT_EQ(io.LoadFileData("Rec", ""), "kept");
}

TEST_F(CFileIOTest, EncryptedRecordIsStoredEncryptedAndReadBack) {
    CFileIO<Reply> io(true, true, false);
    ASSERT_TRUE(io.SaveFileData(std::string("secret text"), "Enc", false, ""));
    const std::string stored = ReadFile(base / "Enc");
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_EQ(NetCrypto::DecryptString(stored), "secret text");
    EXPECT_EQ(io.LoadFileData("Enc", ""), "secret text");
    // A store that skips encryption for one save writes the text as it is.
    ASSERT_TRUE(io.SaveFileData(std::string("plain"), "Raw", true, ""));
    EXPECT_EQ(ReadFile(base / "Raw"), "plain");
}

TEST_F(CFileIOTest, CorruptEncryptedRecordIsReportedAndNotUsed) {
    CachedCommand command(true, true);
    command.SaveFileData("Login", "5:hero", "");
    const std::string good = ReadFile(base / "Login");
    // The damaged entry swaps the last six characters for six others and so keeps its length; the
    // last entry is well-formed cipher text that the configured key does not open.
    const std::vector<std::string> corruptions = {
        "not base64 at all!",
        good.substr(0, good.size() - 6) + "AAAA==",                       // last block damaged
        *NetCrypto::EncryptString("5:hero", false, "zyxwvutsrqponmlkjihgfedcba987654"),  // another key
    };
    for (const std::string& corrupt : corruptions) {
        SCOPED_TRACE(corrupt);
        WriteFile(base / "Login", corrupt);
        // Reset in each round, or the error logged for the first corruption would satisfy the
        // check for the later ones.
        errors.clear();
        command.parseCalls = 0;
        EXPECT_FALSE(command.LoadFileData("Login", ""));
        EXPECT_EQ(command.parseCalls, 0);
        EXPECT_TRUE(LoggedWith("CEnc LoadFileData e : "));
        EXPECT_EQ(ReadFile(base / "Login"), corrupt);  // left as found
    }
}

TEST_F(CFileIOTest, TextThatDoesNotParseIsAFailure) {
    CachedCommand command(false, true);
    command.SaveFileData("Bad", "no separator", "");
    EXPECT_FALSE(command.LoadFileData("Bad", ""));
    // One call shows that the text did reach the parser and that its refusal became the result of
    // the load.
    EXPECT_EQ(command.parseCalls, 1);
}

TEST_F(CFileIOTest, EncryptionFailureSavesNothing) {
    CFileIO<Reply> io(true, true, false);
    ASSERT_TRUE(io.SaveFileData(std::string("first"), "K", false, ""));
    // The last argument is the key for this save. An unusable one fails the encryption before
    // anything is written, so "first" is still there.
    EXPECT_FALSE(io.SaveFileData(std::string("second"), "K", false, "short key"));
    EXPECT_TRUE(LoggedWith("CEnc SaveFileData e : "));
    EXPECT_EQ(io.LoadFileData("K", ""), "first");
}

TEST_F(CFileIOTest, SettingsModeUsesStoredSettings) {
    CFileIO<Reply> io(true, true, true);
    EXPECT_FALSE(io.ExistsFileData("Pref"));
    ASSERT_TRUE(io.SaveFileData(std::string("in settings"), "Pref", false, ""));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Pref"));
    // Encryption applies in settings mode too: the stored value differs from the text, yet loading
    // returns the text.
    EXPECT_NE(engine::PlayerPrefs::GetString("Pref"), "in settings");
    EXPECT_EQ(io.LoadFileData("Pref", ""), "in settings");
    EXPECT_FALSE(fs::exists(base / "Pref"));
    io.DeleteFileData("Pref");
    EXPECT_FALSE(io.ExistsFileData("Pref"));
    EXPECT_FALSE(io.LoadObjectData("Pref"));  // object files exist only in file mode
}

TEST_F(CFileIOTest, ObjectFilesRoundTripAndFallBack) {
    CFileIO<Reply> io(false, true, false);
    ASSERT_TRUE(io.SaveObjectData(Reply{3, "three"}, "Obj"));
    auto back = io.LoadObjectData("Obj");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Code, 3);
    EXPECT_EQ(back->Name, "three");

    // Planted under the bare name, as CFileIO adds no suffix; the load must also leave a copy in
    // `base`.
    WriteFile(root / "res" / "OfflineDatas" / "Shipped", R"({"Code":8,"Name":"eight"})");
    auto shipped = io.LoadObjectData("Shipped");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->Code, 8);
    EXPECT_TRUE(fs::exists(base / "Shipped"));

    // Two different failures: this text breaks off and is no JSON, while the next one parses but
    // lacks the keys a Reply needs.
    WriteFile(base / "Broken", "{\"Code\":");
    EXPECT_FALSE(io.LoadObjectData("Broken"));
    WriteFile(base / "WrongShape", R"({"Other":1})");
    EXPECT_FALSE(io.LoadObjectData("WrongShape"));
    EXPECT_TRUE(LoggedWith("CFileIO error strFileName : "));
}

// An object file's numbers must fit the types they are read as: a cast of 1e30 to an int is undefined,
// an integer beyond 32 bits wraps, and a number beyond the double range does not parse.
TEST_F(CFileIOTest, ObjectFileNumbersBeyondTheirTypeAreRefused) {
    CFileIO<std::map<std::string, int>> counts(false, true, false);
    CFileIO<std::vector<int>> list(false, true, false);
    // A map whose keys are not strings is stored as a list of [key, value] pairs, hence the nested
    // arrays below.
    CFileIO<std::map<int, float>> pairs(false, true, false);
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits; 1e300 fits a double but not a float; 3e9
    // is above 2147483647 and stands as a key beside a good value. One bad element refuses the
    // whole list, though its 1 is fine.
    const std::pair<const char*, const char*> files[] = {
        {"Float", R"({"a":1e30})"}, {"Wide", R"({"a":4294967296})"}, {"Beyond", R"({"a":1e400})"},
        {"List", "[1, 2.18e22]"},   {"Pairs", "[[1, 1e300]]"},      {"PairKey", "[[3e9, 1.5]]"},
    };
    for (const auto& [name, text] : files) WriteFile(base / name, text);
    for (const char* name : {"Float", "Wide", "Beyond"}) EXPECT_FALSE(counts.LoadObjectData(name)) << name;
    EXPECT_FALSE(list.LoadObjectData("List"));
    EXPECT_FALSE(pairs.LoadObjectData("Pairs"));
    EXPECT_FALSE(pairs.LoadObjectData("PairKey"));
    // The range check must not refuse too much: a negative number passes, and 2.0 is taken as the
    // int 2.
    WriteFile(base / "Fine", R"({"a":-7,"b":2.0})");
    auto fine = counts.LoadObjectData("Fine");
    ASSERT_TRUE(fine);
    EXPECT_EQ(*fine, (std::map<std::string, int>{{"a", -7}, {"b", 2}}));
}

}  // namespace
