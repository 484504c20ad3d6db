/*
 * Wraps POSIX calls and std::filesystem in helpers that return a result and, if asked, an error
 * text. Reads go through ReadFile, which checks the opened descriptor before collecting its bytes;
 * plain writes go through WriteFile, and ReplaceAtomically shares its WriteFd loop but writes to a
 * temporary file first. System error texts are built from errno, so the code saves it or formats
 * the message before a cleanup call can change it.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/QuotedText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns false so that a caller can set the message and leave in one statement; a null error
// drops the text.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

std::string Quoted(const std::string& path) { return QuotedText::Quote(path, 200); }

// Reads errno at the moment of the call, so it must run before any other system call that could
// overwrite the cause.
std::string Errno(const std::string& action, const std::string& path) {
    return action + " " + Quoted(path) + ": " + std::strerror(errno);
}

// write may take fewer bytes than asked: if 4 of 10 are taken, the loop advances by 4 and asks for
// the remaining 6. A signal that interrupts the call is retried; on any other failure errno is
// left for the caller.
bool WriteFd(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFile(const std::string& path, const char* data, std::size_t size, std::string* error) {
    // The old content is gone once this open succeeds, so a later write error leaves a partial
    // file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Errno("cannot open", path));
    bool ok = WriteFd(fd, data, size);
    int saved = errno;
    // close can report a delayed write error, so it counts as a failure too, but an earlier error
    // from WriteFd keeps precedence as the reported cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    errno = saved;
    return ok ? true : Fail(error, Errno("cannot write", path));
}

// What is at the path when it is not a plain file, for a message; empty for a plain file.
std::string NotAFile(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    // Reached only with a stat taken by lstat, as in ReplaceAtomically; ReadFile opens through
    // links and so judges their target.
    if (S_ISLNK(st.st_mode)) return "it is a link, not a file";
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return "it is a pipe or socket, not a file";
    return "it is a device, not a file";
}

template <class Container>
std::optional<Container> ReadFile(const std::string& path, std::string* error, std::size_t limit) {
    // Non-blocking, so a FIFO is refused at once instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, Errno("cannot open", path));
        return std::nullopt;
    }
    struct stat st {};
    std::string refusal;
    // Checks the descriptor, not the path, so the file examined is the one read even if the path
    // is renamed meanwhile. A size exactly equal to the limit is accepted.
    if (::fstat(fd, &st) != 0)
        refusal = std::strerror(errno);
    else if (std::string what = NotAFile(st); !what.empty())
        refusal = what;
    else if (static_cast<std::uintmax_t>(st.st_size) > limit)
        refusal = "it is larger than the limit of " + std::to_string(limit) + " bytes";
    if (!refusal.empty()) {
        ::close(fd);
        Fail(error, "cannot read " + Quoted(path) + ": " + refusal);
        return std::nullopt;
    }
    Container out;
    // The size only serves as a hint; the loop reads until end of file, whatever fstat reported.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is made before close, which could change errno.
            Fail(error, Errno("cannot read", path));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // With a limit of 100 and 90 bytes held, a read of 20 is refused before it is appended.
        if (out.size() + static_cast<std::size_t>(n) > limit) {  // grew while it was read
            ::close(fd);
            Fail(error, "cannot read " + Quoted(path) + ": it is larger than the limit of " + std::to_string(limit) +
                            " bytes");
            return std::nullopt;
        }
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

}  // namespace

// stat follows links, so a dangling link counts as absent, as does a path that cannot be examined.
bool FileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool FileSystem::IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An empty file gives an empty string; nullopt means failure only.
std::optional<std::string> FileSystem::ReadAllText(const std::string& path, std::string* error, std::size_t limit) {
    return ReadFile<std::string>(path, error, limit);
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadAllBytes(const std::string& path, std::string* error,
                                                                  std::size_t limit) {
    return ReadFile<std::vector<std::uint8_t>>(path, error, limit);
}

bool FileSystem::WriteAllText(const std::string& path, const std::string& text, std::string* error) {
    return WriteFile(path, text.data(), text.size(), error);
}

bool FileSystem::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    return WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool FileSystem::ReplaceAtomically(const std::string& path, const std::string& content, std::string* error) {
    // Only a plain file is replaced: a rename over a device node, a FIFO or a link would put a file
    // where something else was, and writing through a link would write somewhere not named.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (std::string what = NotAFile(st); !what.empty())
            return Fail(error, "cannot replace " + Quoted(path) + ": " + what + "; it was left as it is");
    } else if (errno != ENOENT) {
        // ENOENT just means there is nothing to replace yet; any other error stops before a file
        // is created.
        return Fail(error, Errno("cannot replace", path));
    }
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the counter separates calls within one, giving names
    // such as "a.json.tmp-412-0". Staying in the target's folder keeps the later rename within one
    // directory.
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes a leftover file of the same name an error instead of overwriting it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Errno("cannot create", temp));
    // The data is synced before the rename; otherwise a crash could leave the new name pointing at
    // incomplete content.
    bool ok = WriteFd(fd, content.data(), content.size()) && ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        // unlink may have changed errno, so the original cause is restored for the message. The
        // target has not been touched at this point.
        errno = saved;
        return Fail(error, Errno("cannot write", temp));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, Errno("cannot replace", path));
    }
    // The rename is durable once the folder is synced.
    std::string dir = DirectoryOf(path);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened does not turn the result into a failure, since the target
    // already holds the new content.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileSystem::Delete(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    // unlink refuses a folder with EISDIR or EPERM, depending on the platform; the folder is then
    // removed with everything in it.
    if (errno == EISDIR || errno == EPERM) {
        std::error_code ec;
        fs::remove_all(path, ec);
        if (!ec) return true;
    }
    return Fail(error, Errno("cannot delete", path));
}

// rename replaces an existing file at the destination and fails when the two paths lie on
// different file systems.
bool FileSystem::Move(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, Errno("cannot move '" + from + "' to", to));
}

bool FileSystem::CreateDirectory(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Tests ec and not the returned bool, which is also false when the folder already exists.
    if (ec) return Fail(error, "cannot create folder '" + path + "': " + ec.message());
    return true;
}

// A folder that cannot be opened yields an empty list. Iteration order is unspecified, hence the
// sort; the names carry no folder, so Combine is needed to open them.
std::vector<std::string> FileSystem::ListFiles(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(directory, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "data" and "a.txt" give "data/a.txt", as do "data/" and "a.txt"; an absolute second path such as
// "/tmp/x" replaces the first.
std::string FileSystem::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (!b.empty() && b.front() == '/') return b;
    return a.back() == '/' ? a + b : a + "/" + b;
}

std::string FileSystem::DirectoryOf(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    // A bare name like "a.json" has no parent, so "." is returned, which ReplaceAtomically can
    // open as a folder.
    return parent.empty() ? "." : parent;
}

}  // namespace engine
