/*
 * Turns the JSON settings text into one collider per template name, plus an agent height where one
 * is given. Load finds the path, ReadFile reads the text and Parse checks it, handing each entry
 * to ParseEntry. The first problem ends the work with no result, and each level puts its own
 * context in front of the reason, so the final message names the file, the template and the field.
 * Collider and AgentHeight then answer from the two maps.
 */
#include "world/EntityTemplateShapes.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "framework/ConfigFolder.h"

namespace {

using Json = nlohmann::json;

// Leaves `out` untouched on failure. The type is tested first because get<double> throws on a JSON
// value such as a string. The range is checked as a double, before narrowing to float; 1e6 itself
// is still accepted.
bool PositiveNumber(const Json& value, float& out) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    if (!std::isfinite(v) || v <= 0.0 || v > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

// Three finite numbers; each positive when `positive`.
bool Vector3(const Json& value, bool positive, engine::float3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const Json& c = value[static_cast<size_t>(i)];
        if (!c.is_number()) return false;
        const double v = c.get<double>();
        // The size limit applies to the absolute value, so a center may be negative; half extents
        // pass `positive` and may not be.
        if (!std::isfinite(v) || std::fabs(v) > 1e6 || (positive && v <= 0.0)) return false;
        // Components are written as they pass, so a failure at the third leaves the first two
        // changed. The caller gives up the whole entry then.
        out[i] = static_cast<float>(v);
    }
    return true;
}

// One entry; the reason (without the template's name) in `error`.
bool ParseEntry(const Json& entry, engine::PhysicsCollider& collider, float& agentHeight, std::string& error) {
    if (!entry.is_object()) {
        error = "is not an object";
        return false;
    }
    const auto shape = entry.find("shape");
    if (shape == entry.end() || !shape->is_string()) {
        error = "has no \"shape\" (sphere or box)";
        return false;
    }
    engine::float3 center(0.0f);
    // The center is optional and stays at the origin when absent. contains must come first:
    // operator[] on a const JSON object requires the key to exist.
    if (entry.contains("center") && !Vector3(entry["center"], false, center)) {
        error = "has a \"center\" that is not three finite numbers";
        return false;
    }
    if (*shape == "sphere") {
        float radius = 0.0f;
        if (!entry.contains("radius") || !PositiveNumber(entry["radius"], radius)) {
            error = "needs a positive \"radius\"";
            return false;
        }
        collider = engine::PhysicsCollider::Sphere(radius, {}, center);
    } else if (*shape == "box") {
        engine::float3 half(0.0f);
        if (!entry.contains("halfExtents") || !Vector3(entry["halfExtents"], true, half)) {
            error = "needs \"halfExtents\", three positive numbers";
            return false;
        }
        collider = engine::PhysicsCollider::Box(half, {}, center);
    } else {
        error = "has an unknown shape (sphere or box)";
        return false;
    }
    // 0 stands for no agent height. An explicit 0 in the file is refused by PositiveNumber, so the
    // two cases cannot be confused.
    agentHeight = 0.0f;
    if (entry.contains("agentHeight") && !PositiveNumber(entry["agentHeight"], agentHeight)) {
        error = "has an \"agentHeight\" that is not a positive number";
        return false;
    }
    // Runs after the known fields have been read, so a misspelt required field is reported as
    // missing, while a misspelt optional one, such as "centre", is caught here instead of being
    // silently ignored.
    for (const auto& [key, value] : entry.items()) {
        (void)value;
        if (key != "shape" && key != "radius" && key != "halfExtents" && key != "center" && key != "agentHeight") {
            error = "has an unknown field \"" + key + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<EntityTemplateShapes> EntityTemplateShapes::Parse(const std::string& text,
                                                                const std::vector<std::string>& names,
                                                                std::string& error) {
    Json json;
    // The library reports malformed text by throwing; the exception is turned into an error text
    // here so that callers only deal with an empty result.
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        error = std::string("is not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!json.is_object() || !json.contains("templates") || !json["templates"].is_object()) {
        error = "has no \"templates\" object";
        return std::nullopt;
    }
    const Json& templates = json["templates"];
    EntityTemplateShapes shapes;
    for (const auto& [name, entry] : templates.items()) {
        // Checks one direction, that each entry in the file is an expected template; the loop over
        // `names` below checks the other.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            error = "names a template that does not exist: \"" + name + "\"";
            return std::nullopt;
        }
        engine::PhysicsCollider collider;
        float agentHeight = 0.0f;
        std::string why;
        if (!ParseEntry(entry, collider, agentHeight, why)) {
            // The reason continues the sentence begun here, for example: template "X" needs a
            // positive "radius". ReadFile puts the path in front of that.
            error = "template \"" + name + "\" " + why;
            return std::nullopt;
        }
        shapes.colliders_[name] = collider;
        if (agentHeight > 0.0f) shapes.agentHeights_[name] = agentHeight;
    }
    // With names A and B and a file holding only A, the loop above succeeds and this one reports
    // B.
    for (const std::string& name : names) {
        if (shapes.colliders_.count(name) == 0) {
            error = "has no shape for template \"" + name + "\"";
            return std::nullopt;
        }
    }
    return shapes;
}

std::optional<EntityTemplateShapes> EntityTemplateShapes::ReadFile(const std::string& path,
                                                                   const std::vector<std::string>& names,
                                                                   std::string& error) {
    std::string why;
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path, &why);
    if (!text) {
        error = "cannot read " + path + (why.empty() ? std::string() : ": " + why);
        return std::nullopt;
    }
    // `why` is reused for the parse reason; `error` is written only on failure.
    auto shapes = Parse(*text, names, why);
    if (!shapes) error = path + " " + why;
    return shapes;
}

std::optional<EntityTemplateShapes> EntityTemplateShapes::Load(const std::vector<std::string>& names,
                                                               std::string& error) {
    return ReadFile(ConfigFolder::File(FileName), names, error);
}

engine::PhysicsCollider EntityTemplateShapes::Collider(const std::string& name, engine::CollisionFilter filter) const {
    auto it = colliders_.find(name);
    // Works on a copy, so setting the filter leaves the stored shape unchanged and one name can be
    // asked for with different layers.
    engine::PhysicsCollider c = it == colliders_.end() ? engine::PhysicsCollider::Sphere(0.5f) : it->second;
    c.Filter = filter;
    return c;
}

float EntityTemplateShapes::AgentHeight(const std::string& name) const {
    auto it = agentHeights_.find(name);
    return it == agentHeights_.end() ? 0.0f : it->second;
}
