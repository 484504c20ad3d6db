#include "net/NetRecordJson.h"

std::optional<nlohmann::json> NetRecordJson::Parse(std::string_view text) {
    try {
        nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) return std::nullopt;
        return json;
    } catch (const std::exception&) {
        return std::nullopt;  // numbers beyond the double range end the parse with an exception
    }
}
