#include "tables/TableFile.h"

#include <array>

#include "engine/ecs/JobScheduler.h"
#include "engine/io/FileSystem.h"
#include "engine/io/IoError.h"
#include "tables/TableRowJson.h"

namespace Ostra79 {
namespace {

constexpr const char* kKey = "Key";
constexpr const char* kValue = "Value";

template <class T>
bool ReadRows(const nlohmann::json& entry, DataTable<T>& table, std::string& error) {
    const std::string name(TableTraits<T>::FullName);
    if (!entry.is_array()) {
        error = "entry " + name + " is not a dictionary of rows";
        return false;
    }
    table.Clear();
    std::size_t position = 0;
    for (const nlohmann::json& pair : entry) {
        const std::string where = "entry " + name + ", pair " + std::to_string(position++);
        int key = 0;
        if (!pair.is_object() || !pair.contains(kKey) || !pair.contains(kValue) ||
            !detail::ReadJsonValue(pair[kKey], key)) {
            error = where + ": not a {\"Key\": int, \"Value\": row} pair";
            return false;
        }
        T row;
        std::string rowError;
        if (!RowFromJson(pair[kValue], row, rowError)) {
            error = where + " (key " + std::to_string(key) + "): " + rowError;
            return false;
        }
        if (row.GetKey() != key) {
            error = where + ": key " + std::to_string(key) + " holds the row of index " + std::to_string(row.GetKey());
            return false;
        }
        if (!table.Add(key, std::move(row))) {
            error = where + ": key " + std::to_string(key) + " appears twice";
            return false;
        }
    }
    return true;
}

// The entry taken out of the file and freed once read, by the thread that read it.
template <class T>
bool TakeEntry(engine::JsonContainer& file, DataTable<T>& table, std::string& error) {
    const std::string name(TableTraits<T>::FullName);
    if (!file.KeyExists(name)) {
        error = "entry " + name + " is missing";
        return false;
    }
    const nlohmann::json entry = file.Take(name);
    return ReadRows(entry, table, error);
}

// One reader per table, in the file's table order, so the tables can be read apart.
using EntryReader = bool (*)(engine::JsonContainer&, TableSet&, std::string&);

template <class List>
struct EntryReaders;
template <class... Ts>
struct EntryReaders<TableTypeList<Ts...>> {
    static constexpr std::array<EntryReader, sizeof...(Ts)> All{
        [](engine::JsonContainer& file, TableSet& set, std::string& error) {
            return TakeEntry<Ts>(file, set.Get<Ts>(), error);
        }...};
};

// Roughly what reading one table costs (a few big ones, many small), so the one read of the file
// can fork on its first run.
constexpr double kEntryNs = 200'000.0;

// Every table read on its own (each into its own part of `loaded`, its entry freed on the way); the
// error is the first table's in order that failed, as reading them one by one and stopping there
// would give.
bool LoadEntries(engine::JsonContainer& file, TableSet& loaded, std::string& error, engine::JobScheduler& jobs) {
    constexpr auto& readers = EntryReaders<AllTableTypes>::All;
    std::array<std::string, readers.size()> errors;
    std::array<char, readers.size()> ok{};
    jobs.ParallelFor(
        static_cast<int>(readers.size()),
        [&](int i) {
            const auto t = static_cast<std::size_t>(i);
            ok[t] = readers[t](file, loaded, errors[t]);
        },
        kEntryNs);
    for (std::size_t t = 0; t < readers.size(); ++t) {
        if (!ok[t]) {
            error = std::move(errors[t]);
            return false;
        }
    }
    return true;
}

}  // namespace

bool TableFile::Load(const std::string& path, TableSet& out, std::string& error, engine::JobScheduler* jobs) {
    try {
        engine::JsonContainer file = engine::JsonContainer::Open(path, jobs);
        return LoadFrom(file, out, error, jobs);
    } catch (const std::exception& e) {  // IoError, and whatever else the reader may raise
        error = std::string("table file: ") + e.what();
        return false;
    }
}

bool TableFile::LoadFromText(std::string_view text, TableSet& out, std::string& error, engine::JobScheduler* jobs) {
    try {
        engine::JsonContainer file = engine::JsonContainer::FromText(std::string(text), "table file", jobs);
        return LoadFrom(file, out, error, jobs);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool TableFile::LoadFrom(engine::JsonContainer& file, TableSet& out, std::string& error, engine::JobScheduler* jobs) {
    TableSet loaded;
    bool ok = jobs != nullptr ? LoadEntries(file, loaded, error, *jobs)
                              : AllTableTypes::ForEach([&]<class T>() { return TakeEntry<T>(file, loaded.Get<T>(), error); });
    if (ok && !loaded.Get<TableConfig>().Contains(1)) {
        error = "entry Ostra79.TableConfig has no row 1";
        ok = false;
    }
    if (!ok) {
        error = file.source() + ": " + error;
        return false;
    }
    out = std::move(loaded);
    return true;
}

nlohmann::json TableFile::ToJson(const TableSet& tables) {
    nlohmann::json root = nlohmann::json::object();
    AllTableTypes::ForEach([&]<class T>() {
        nlohmann::json entry = nlohmann::json::array();
        for (const T& row : tables.Get<T>()) {
            entry.push_back(nlohmann::json{{kKey, row.GetKey()}, {kValue, RowToJson(row)}});
        }
        root[std::string(TableTraits<T>::FullName)] = std::move(entry);
    });
    return root;
}

bool TableFile::Save(const std::string& path, const TableSet& tables, std::string& error) {
    const std::string folder = engine::FileSystem::DirectoryOf(path);
    if (!folder.empty() && !engine::FileSystem::CreateDirectory(folder, &error)) {
        return false;
    }
    const std::string text = ToJson(tables).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return engine::FileSystem::ReplaceAtomically(path, text, &error);
}

}  // namespace Ostra79
