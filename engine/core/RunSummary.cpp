/*
 * Keeps named JSON values in one process-wide map and prints them as a single JSON line. Set
 * overwrites a field at any time; Line reads what is stored at that moment and leaves the map as
 * it was.
 */
#include "engine/core/RunSummary.h"

#include <algorithm>
#include <iterator>

#include <map>

namespace engine {
namespace {

std::map<std::string, nlohmann::json>& Fields() {
    static std::map<std::string, nlohmann::json> fields;
    return fields;
}

}  // namespace

void RunSummary::Set(const std::string& field, nlohmann::json value) { Fields()[field] = std::move(value); }

nlohmann::json RunSummary::Get(const std::string& field) {
    // find instead of operator[]: asking for an unset field must not create a null entry, which
    // Line would then print among the further facts.
    auto it = Fields().find(field);
    return it == Fields().end() ? nlohmann::json() : it->second;
}

void RunSummary::Clear() { Fields().clear(); }

std::string RunSummary::Line(int frames) {
    // ordered_json keeps insertion order, so the assignments below fix the order of the printed
    // fields.
    nlohmann::ordered_json line;
    static constexpr const char* fixed[] = {"ui", "lobby", "stage", "stageTime", "kills", "level", "gold"};
    for (const char* field : fixed) line[field] = Get(field);
    // Further facts a game publishes follow in name order; unset ones are left out.
    for (const auto& [field, value] : Fields()) {
        if (field == "missedPresses" || field == "worldHash" || std::find(std::begin(fixed), std::end(fixed), field) != std::end(fixed)) continue;
        line[field] = value;
    }
    const nlohmann::json missed = Get("missedPresses");
    line["missedPresses"] = missed.is_null() ? nlohmann::json(0) : missed;
    line["frames"] = frames;
    line["worldHash"] = Get("worldHash");  // the world digest stays last
    return line.dump();
}

}  // namespace engine
