#pragma once
// The authoring framework's error: a message and nothing else.
#include <stdexcept>
#include <string>

namespace OstraKit {

class DataTableException : public std::runtime_error {
public:
    explicit DataTableException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace OstraKit
