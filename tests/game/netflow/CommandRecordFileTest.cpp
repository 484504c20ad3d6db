// With the game's own record store installed, a command keeps its reply in a file of the player's
// data folder: encrypted when the command encrypts (under its plain name), in the clear under the
// "NoEnc" name otherwise, and not at all when its files are off.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "flow/NetClientPortInstaller.h"
#include "net/CDataNetMailListGet.h"
#include "net/CipherConfig.h"
#include "net/NetClientPort.h"
#include "net/NetCrypto.h"
#include "playerdata/CFileIO.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that encrypted bytes arrive unchanged. A missing file gives an empty string,
// in which no search succeeds, so the test asserts that the file exists before it looks for absent
// text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CommandRecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ostra79-recordfile-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, which is why pattern is a
        // changeable string and root_ is taken from it afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::Application::SetPersistentDataPath((root_ / "data").string());
        engine::Application::SetResourcesPath((root_ / "res").string());
        engine::PlayerPrefs::SetStorePath((root_ / "prefs.db").string());
        // A key of 32 characters and an IV of 32 hex digits, which makes 16 bytes.
        NetCrypto::Configure("0123456789abcdefghijklmnopqrstuv",
                             *CipherConfig::ParseHex("a1b2c3d4e5f60718293a4b5c6d7e8f90"));
        NetClientPortInstaller::Install();
    }
    void TearDown() override {
        // An empty port takes the place of the game's store, and the preferences are closed before
        // their file is deleted with the folder.
        NetClientPort::Install({});
        engine::PlayerPrefs::Close();
        NetCrypto::ResetConfiguration();
        engine::Application::Reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(CommandRecordFileTest, RepliesAreKeptOnDiskAsTheCommandEncrypts) {
    const std::string reply = R"({"ResultCode":1000,"MailList":[{"UniqIdx":7}]})";
    const fs::path base = CFileIOText::BasePath();

    // The first flag says whether the command encrypts, the second whether it keeps files at all.
    CDataNetMailListGet encrypted(true, true);
    ASSERT_TRUE(encrypted.SaveFileData("mail", reply, ""));
    ASSERT_TRUE(fs::exists(base / "mail"));
    EXPECT_EQ(ReadFile(base / "mail").find("UniqIdx"), std::string::npos) << "stored encrypted";
    EXPECT_TRUE(encrypted.ExistsFileData("mail"));
    // A second command does the reading, so the value 7 can only have come from the disk.
    CDataNetMailListGet reader(true, true);
    ASSERT_TRUE(reader.LoadFileData("mail", ""));
    EXPECT_EQ(reader.m_cDataRes->MailList.at(0).UniqIdx, 7);

    CDataNetMailListGet plain(false, true);
    EXPECT_FALSE(plain.ExistsFileData("mail"));  // its own name
    ASSERT_TRUE(plain.SaveFileData("mail", reply, ""));
    EXPECT_NE(ReadFile(base / "mailNoEnc").find("UniqIdx"), std::string::npos);
    // The caller passes the bare name in every call; the suffix is added inside. Deleting "mail"
    // here must remove only "mailNoEnc" and leave the encrypted file.
    plain.DeleteFileData("mail");
    EXPECT_FALSE(fs::exists(base / "mailNoEnc"));
    EXPECT_TRUE(fs::exists(base / "mail"));

    CDataNetMailListGet off(true, false);
    EXPECT_FALSE(off.SaveFileData("other", reply, ""));
    EXPECT_FALSE(fs::exists(base / "other"));
    // The encrypted "mail" is still on disk, yet a command with its files off must not report it.
    EXPECT_FALSE(off.ExistsFileData("mail"));
}

}  // namespace
