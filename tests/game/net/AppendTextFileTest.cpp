/*
 * Checks that appending creates the file, keeps the earlier text and its UTF-8 bytes, and returns
 * false without creating a missing folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include "net/NetCrypto.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AppendTextFile, CreatesTheFileThenAppendsAndFailsWhereNoFileCanBe) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ostra79_append_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "log.txt";
    EXPECT_TRUE(NetCrypto::AppendTextToFile(file.string(), "first\n"));
    EXPECT_TRUE(NetCrypto::AppendTextToFile(file.string(), "zweite Zeile \xC3\xA4\n"));
    // An empty text counts as success and leaves the content as it was.
    EXPECT_TRUE(NetCrypto::AppendTextToFile(file.string(), ""));
    EXPECT_EQ(ReadAll(file), "first\nzweite Zeile \xC3\xA4\n");
    EXPECT_FALSE(NetCrypto::AppendTextToFile((dir / "missing" / "log.txt").string(), "lost"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::remove_all(dir);
}

}  // namespace
