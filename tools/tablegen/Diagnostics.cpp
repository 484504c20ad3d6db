/*
 * Turns each error into one finished line of text as it is added, so sheet, line and column can't
 * be read back separately later.
 */
#include "Diagnostics.h"

namespace tablegen {

void Diagnostics::Add(std::string_view sheet, int line, int column, std::string_view field, std::string_view message) {
    std::string text(sheet);
    if (line > 0) {
        text += ": line " + std::to_string(line);
        // The field is dropped when a line comes without a column; with neither, it follows the
        // sheet name directly.
        if (column > 0) {
            text += ", column " + std::to_string(column);
            if (!field.empty()) {
                text += " (" + std::string(field) + ")";
            }
        }
    } else if (!field.empty()) {
        text += ": " + std::string(field);
    }
    text += ": ";
    text += message;
    errors_.push_back(std::move(text));
}

std::string Diagnostics::Joined() const {
    std::string out;
    for (const std::string& error : errors_) {
        out += error;
        out += '\n';
    }
    return out;
}

}  // namespace tablegen
