#include "engine/io/JsonContainer.h"

#include <algorithm>

#include "engine/io/FileSystem.h"

namespace engine {

JsonContainer JsonContainer::Open(const std::string& path) {
    std::string error;
    auto text = FileSystem::ReadAllText(path, &error);
    if (!text) throw IoError(IoError::Kind::Unreadable, "JSON file missing or unreadable: " + error);
    return FromText(*text, path);
}

JsonContainer JsonContainer::FromText(const std::string& text, const std::string& sourceName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // also a number beyond the double range
        throw IoError(IoError::Kind::Corrupt, sourceName + ": not valid JSON (" + e.what() + ")");
    }
    if (!root.is_object())
        throw IoError(IoError::Kind::Corrupt, sourceName + ": the top level must be an object of keys");
    return JsonContainer(std::move(root), sourceName);
}

bool JsonContainer::KeyExists(const std::string& key) const { return root_.contains(key); }

const nlohmann::json& JsonContainer::LoadJson(const std::string& key) const {
    auto it = root_.find(key);
    if (it == root_.end()) throw IoError(IoError::Kind::KeyNotFound, source_ + ": no key '" + key + "'");
    return *it;
}

std::vector<std::string> JsonContainer::Keys() const {
    std::vector<std::string> keys;
    for (auto it = root_.begin(); it != root_.end(); ++it) keys.push_back(it.key());
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
