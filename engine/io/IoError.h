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
    IoError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace engine
