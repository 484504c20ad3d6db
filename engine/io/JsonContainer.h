#pragma once
// A read-only JSON file whose top-level object maps key texts to values (the table file).
//   auto tables = engine::JsonContainer::Open(path);   // IoError for a missing file or bad JSON
//   auto rows = tables.Load<std::vector<Row>>("StageTable");  // IoError(TypeMismatch) for a mistyped value
// Never throws anything but IoError: a number beyond the double range ({"a":1e400}) is Corrupt.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/IoError.h"
#include "engine/io/JsonFit.h"

namespace engine {

class JsonContainer {
public:
    static JsonContainer Open(const std::string& path);
    static JsonContainer FromText(const std::string& text, const std::string& sourceName = "<text>");

    bool KeyExists(const std::string& key) const;
    const nlohmann::json& LoadJson(const std::string& key) const;  // IoError(KeyNotFound)
    template <class T>
    T Load(const std::string& key) const {
        const nlohmann::json& j = LoadJson(key);
        if (!JsonFit::Fits<T>(j))
            throw IoError(IoError::Kind::TypeMismatch,
                          source_ + ": key '" + key + "': a number beyond the range of the asked type");
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw IoError(IoError::Kind::TypeMismatch, source_ + ": key '" + key + "': " + e.what());
        }
    }
    std::vector<std::string> Keys() const;  // sorted
    const std::string& source() const { return source_; }

private:
    JsonContainer(nlohmann::json root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}
    nlohmann::json root_;
    std::string source_;
};

}  // namespace engine
