#pragma once
// A read-only JSON file whose top-level object maps key texts to values (the table file).
//   auto tables = engine::JsonContainer::Open(path);   // IoError for a missing file or bad JSON
//   auto rows = tables.Load<std::vector<Row>>("StageTable");  // IoError(TypeMismatch) for a mistyped value
// Never throws anything but IoError: a number beyond the double range ({"a":1e400}) is Corrupt.
// Given the job scheduler, a big file is parsed in pieces on its workers: the same document, the
// same errors.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/IoError.h"
#include "engine/io/JsonFit.h"

namespace engine {

class JobScheduler;

class JsonContainer {
public:
    static JsonContainer Open(const std::string& path, JobScheduler* jobs = nullptr);
    static JsonContainer FromText(const std::string& text, const std::string& sourceName = "<text>",
                                  JobScheduler* jobs = nullptr);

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

    // Moves the value out, leaving null under the key (what is read once need not be kept; a value
    // parsed on the workers is best freed there too: memory other threads allocated costs the
    // calling thread several times over to free). Calls for different keys may run at once.
    nlohmann::json Take(const std::string& key);  // IoError(KeyNotFound)

private:
    JsonContainer(nlohmann::json root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}
    nlohmann::json root_;
    std::string source_;
};

}  // namespace engine
