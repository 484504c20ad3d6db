#pragma once
// Raised by the save file and the JSON container for corrupt, unreadable or mistyped data. The kind
// says what the player or a maintainer can do about it: a damaged file needs restoring, a locked one
// needs the other program closed, an unwritable one a writable folder or free space.
#include <stdexcept>
#include <string>

namespace engine {

class IoError : public std::runtime_error {
public:
    enum class Kind {
        Corrupt,       // not a store of ours, or damaged
        Unreadable,    // the file system refused to read
        Unwritable,    // read-only folder or file, full device, write error
        KeyNotFound,
        TypeMismatch,  // the value is of another type, or a number beyond the asked type's range
        Closed,
        Locked,        // another process holds the store
        NotAFile,      // a folder, device, FIFO or dangling link where the file should be
    };
    // Why a write did not happen, where the system says so: what the player is told to do about it.
    enum class Cause { Unknown, DiskFull, ReadOnly };
    IoError(Kind kind, const std::string& message, Cause cause = Cause::Unknown)
        : std::runtime_error(message), kind_(kind), cause_(cause) {}
    Kind kind() const { return kind_; }
    Cause cause() const { return cause_; }

private:
    Kind kind_;
    Cause cause_;
};

}  // namespace engine
