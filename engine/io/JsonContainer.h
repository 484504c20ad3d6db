#pragma once
// A read-only JSON file whose top-level object maps key texts to values (the table file).
//   auto tables = engine::JsonContainer::Open(path);   // IoError for a missing file or bad JSON
//   auto rows = tables.Load<std::vector<Row>>("StageTable");  // IoError(TypeMismatch) for a mistyped value
// Never throws anything but IoError: a number beyond the double range ({"a":1e400}) is Corrupt.
// Given the job scheduler, a big file is parsed in pieces on its workers: the same document, the
// same errors. The scheduler must outlive the container.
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

    // A container parsed on the workers is taken apart on them too: freeing memory that other
    // threads allocated costs the calling thread alone several times what it took to parse.
    ~JsonContainer();
    JsonContainer(JsonContainer&& other) noexcept;
    JsonContainer& operator=(JsonContainer&& other) noexcept;

private:
    JsonContainer(nlohmann::json root, std::string source, JobScheduler* jobs)
        : root_(std::move(root)), source_(std::move(source)), jobs_(jobs) {}
    nlohmann::json root_;
    std::string source_;
    JobScheduler* jobs_ = nullptr;
};

}  // namespace engine
