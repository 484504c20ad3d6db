#pragma once
// The errors of one run of the generator, each naming where it was found.
#include <string>
#include <string_view>
#include <vector>

namespace tablegen {

class Diagnostics {
public:
    // "<sheet>: line <line>, column <column> (<field>): <message>"; line 0 and column 0 are left out.
    void Add(std::string_view sheet, int line, int column, std::string_view field, std::string_view message);
    void AddPlain(std::string message) { errors_.push_back(std::move(message)); }

    bool Empty() const { return errors_.empty(); }
    std::size_t Count() const { return errors_.size(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    std::string Joined() const;

private:
    std::vector<std::string> errors_;
};

}  // namespace tablegen
