#pragma once
// The table file: one read-only key-value container (engine::JsonContainer) among the resources with the 31 tables, each
// stored under its record type's full name ("Ostra79.TableStage") as a dictionary from index to
// row. The dictionary is written as an array of {"Key": index, "Value": row} pairs so that table
// order (the order rows are visited in) survives any JSON reader.
//
// Loading never throws: a missing or unreadable file, a missing entry, a malformed row, a key that
// differs from its row's index or a configuration table without row 1 is reported in `error`, and
// `out` is left as it was.
//
// Given the job scheduler, the file is parsed and its tables read on the workers; the tables, and
// the error when there is one, are the same as on the calling thread alone.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/io/JsonContainer.h"
#include "tables/TableSet.h"

namespace engine {
class JobScheduler;
}

namespace Ostra79 {

class TableFile {
public:
    // Where the build puts the file, relative to engine::Application::ResourcesPath().
    static constexpr std::string_view RelativePath = "tables/TableData.json";

    static std::string DefaultPath() {
        return engine::Application::ResourcesPath() + "/" + std::string(RelativePath);
    }

    static bool Load(const std::string& path, TableSet& out, std::string& error, engine::JobScheduler* jobs = nullptr);
    // The same from the file's text (tests, tools).
    static bool LoadFromText(std::string_view text, TableSet& out, std::string& error,
                             engine::JobScheduler* jobs = nullptr);
    // Written whole to a temporary file beside `path`, then moved over it.
    static bool Save(const std::string& path, const TableSet& tables, std::string& error);
    static nlohmann::json ToJson(const TableSet& tables);

private:
    // On the workers each entry is taken out of `file` as it is read.
    static bool LoadFrom(engine::JsonContainer& file, TableSet& out, std::string& error, engine::JobScheduler* jobs);
};

}  // namespace Ostra79
