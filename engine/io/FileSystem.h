#pragma once
// File helpers that report failure instead of throwing. Error texts name the path and the cause.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // Files larger than any the game reads whole.
    static constexpr std::size_t DefaultReadLimit = 64u << 20;
    // Whole plain files only: a folder, a device, a FIFO or a file beyond `limit` bytes is refused with
    // a message (and never waited on).
    static std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr,
                                                  std::size_t limit = DefaultReadLimit);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path, std::string* error = nullptr,
                                                                 std::size_t limit = DefaultReadLimit);
    // Plain write (truncates). Use ReplaceAtomically for anything that must survive a crash.
    static bool WriteAllText(const std::string& path, const std::string& text, std::string* error = nullptr);
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    // Writes a temporary file beside the target, fsyncs it, renames it over the target and fsyncs the
    // folder: afterwards the file holds either the old or the new content, never a mix. Refuses to
    // replace anything but a plain file (a device node, a FIFO, a folder, a link).
    static bool ReplaceAtomically(const std::string& path, const std::string& content, std::string* error = nullptr);
    static bool Delete(const std::string& path, std::string* error = nullptr);  // a missing file is fine
    static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
    static bool CreateDirectory(const std::string& path, std::string* error = nullptr);  // with parents
    static std::vector<std::string> ListFiles(const std::string& directory);  // names, sorted
    static std::string Combine(const std::string& a, const std::string& b);
    static std::string DirectoryOf(const std::string& path);
};

}  // namespace engine
