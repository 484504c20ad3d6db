/*
 * Tests read their inputs from a folder in the source tree and write their outputs to a folder of
 * their own, while whole files pass between disk and string as raw bytes. OSTRA_SOURCE_DIR has to
 * reach the compiler as a string.
 */
#pragma once
// Shared helpers of the table tests: fixture paths and a private temporary folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tables_test {

inline std::filesystem::path Fixtures() { return std::filesystem::path(OSTRA_SOURCE_DIR) / "tests/game/tables/fixtures"; }

// A file that can't be opened gives an empty string, just like an empty file.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh folder under the system's temporary folder, removed when the helper goes away.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel test runs apart, the counter several folders within one
        // test.
        std::string name = std::string("ostra79_tables_") + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
                           (info ? info->name() : "test");
        // Parameterised tests have names like "Reads/0", and the slash would nest the folder.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace tables_test
