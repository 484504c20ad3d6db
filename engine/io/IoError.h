#pragma once
// Raised by the save file and the JSON container for corrupt, unreadable or mistyped data.
#include <stdexcept>
#include <string>

namespace engine {

class IoError : public std::runtime_error {
public:
    enum class Kind { Corrupt, Unreadable, Unwritable, KeyNotFound, TypeMismatch, Closed };
    IoError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace engine
