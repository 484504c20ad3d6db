/*
 * Does the file, settings and encryption work that CFileIO<T> builds on, apart from the record
 * type. A save goes through ReplaceFile, which writes and syncs a temporary file, renames it over
 * the target and then syncs the folder. A load reads the whole file and normalizes its line ends
 * and outer white space before the text is decrypted or parsed. The functions keep no state of
 * their own; failures come back as false or an empty optional, with the reason in the error string
 * where one is taken.
 */
#include "playerdata/CFileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/CDeviceManager.h"
#include "net/NetCrypto.h"

namespace {

constexpr const char* kTag = "CFileIO";

// Reads errno, so it has to run before any other call that may change it; the callers below build
// the message before they close the file.
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Returns true only once the content is written, flushed and closed without error. On failure a
// partial file may remain at the path; O_TRUNC empties it on the next attempt.
bool WriteAndSync(const std::string& path, const std::string& content, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = ErrnoText("cannot open", path);
        return false;
    }
    std::size_t written = 0;
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped. Empty
    // content skips it and leaves an empty file.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            // A signal interrupted the call before anything was written; the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            if (error) *error = ErrnoText("cannot write", path);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        if (error) *error = ErrnoText("cannot flush", path);
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write only at close, so this counts as a failure too.
    if (::close(fd) != 0) {
        if (error) *error = ErrnoText("cannot close", path);
        return false;
    }
    return true;
}

// Flushes the folder entry, so that the rename itself survives a power loss. Errors are ignored:
// the new record is already in place by then.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    // Text of nothing but white space gives an empty string, and last is then sure to be found
    // below.
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string CFileIOText::BasePath() { return CDeviceManager::GetBasePath(); }

std::string CFileIOText::ResourceFolder() {
    return engine::FileSystem::Combine(engine::Application::ResourcesPath(), "OfflineDatas") + "/";
}

std::string CFileIOText::TargetPath(const std::string& folder, const std::string& fileName) {
    return (folder.empty() ? BasePath() : folder) + "/" + fileName;
}

std::string CFileIOText::TempPath(const std::string& folder, const std::string& fileName) {
    return (folder.empty() ? BasePath() : folder) + "/Tmp" + fileName;
}

bool CFileIOText::ReplaceFile(const std::string& folder, const std::string& fileName, const std::string& content,
                              std::string* error) {
    const std::string dir = folder.empty() ? BasePath() : folder;
    const std::string target = dir + "/" + fileName;
    // Kept in the target's folder because rename() cannot move a file across file systems.
    const std::string temp = dir + "/Tmp" + fileName;
    // The old record is still untouched if this fails.
    if (!WriteAndSync(temp, content, error)) return false;
    // rename() replaces the target in one step: there is no moment without a record file.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        if (error) *error = ErrnoText("cannot replace", target);
        return false;
    }
    SyncFolder(dir);
    return true;
}

std::optional<std::string> CFileIOText::ReadRecordText(const std::string& path, std::string* error) {
    std::optional<std::string> raw = engine::FileSystem::ReadAllText(path, error);
    if (!raw) return std::nullopt;
    return NormalizeRecordText(*raw);
}

std::string CFileIOText::NormalizeRecordText(const std::string& raw) {
    // Lines joined again with '\n' (a "\r\n" ending counts as one break), then trimmed.
    std::string joined;
    std::size_t start = 0;
    // The <= lets a final empty line through. "a\r\nb\n" yields "a", "b" and "", joined as
    // "a\nb\n" and trimmed to "a\nb".
    while (start <= raw.size()) {
        std::size_t end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        std::string line = raw.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (start > 0) joined += '\n';
        joined += line;
        start = end + 1;
    }
    return Trim(joined);
}

// A missing resource gives nothing and no error. The text comes back raw, so the caller normalizes
// it where that matters.
std::optional<std::string> CFileIOText::ReadResourceText(const std::string& fileName) {
    const std::string path = ResourceFolder() + fileName;
    if (!engine::FileSystem::Exists(path)) return std::nullopt;
    return engine::FileSystem::ReadAllText(path);
}

std::optional<std::vector<std::uint8_t>> CFileIOText::ReadResourceBytes(const std::string& fileName) {
    const std::string path = ResourceFolder() + fileName;
    if (!engine::FileSystem::Exists(path)) return std::nullopt;
    return engine::FileSystem::ReadAllBytes(path);
}

std::optional<std::string> CFileIOText::Encrypt(const std::string& text, const std::string& key) {
    return NetCrypto::EncryptString(text, false, key);
}

std::optional<std::string> CFileIOText::Decrypt(const std::string& text, const std::string& key) {
    return NetCrypto::DecryptString(text, false, key);
}

void CFileIOText::SetSetting(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
}

// A missing key reads as an empty string, the same as a stored empty value; HasSetting tells the
// two apart.
std::string CFileIOText::GetSetting(const std::string& key) { return engine::PlayerPrefs::GetString(key, ""); }

bool CFileIOText::HasSetting(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

void CFileIOText::DeleteSetting(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }

bool CFileIOText::DeleteFile(const std::string& path, std::string* error) {
    return engine::FileSystem::Delete(path, error);
}

bool CFileIOText::FileExists(const std::string& path) { return engine::FileSystem::Exists(path); }

void CFileIOText::LogError(const std::string& text) { engine::Log::Error(kTag, text); }
