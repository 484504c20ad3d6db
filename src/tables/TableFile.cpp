#include "tables/TableFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tables/TableRowJson.h"

namespace Ostra79 {
namespace {

constexpr const char* kKey = "Key";
constexpr const char* kValue = "Value";

template <class T>
bool LoadEntry(const nlohmann::json& root, DataTable<T>& table, std::string& error) {
    const std::string name(TableTraits<T>::FullName);
    auto entry = root.find(name);
    if (entry == root.end()) {
        error = "entry " + name + " is missing";
        return false;
    }
    if (!entry->is_array()) {
        error = "entry " + name + " is not a dictionary of rows";
        return false;
    }
    table.Clear();
    std::size_t position = 0;
    for (const nlohmann::json& pair : *entry) {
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

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    text = buffer.str();
    return true;
}

}  // namespace

bool TableFile::Load(const std::string& path, TableSet& out, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) {
        error = "table file: " + error;
        return false;
    }
    if (!LoadFromText(text, out, error)) {
        error = "table file " + path + ": " + error;
        return false;
    }
    return true;
}

bool TableFile::LoadFromText(std::string_view text, TableSet& out, std::string& error) {
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object of table entries";
        return false;
    }
    TableSet loaded;
    bool ok = AllTableTypes::ForEach([&]<class T>() { return LoadEntry<T>(root, loaded.Get<T>(), error); });
    if (!ok) {
        return false;
    }
    if (!loaded.Get<TableConfig>().Contains(1)) {
        error = "entry Ostra79.TableConfig has no row 1";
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
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error = "cannot create the folder of " + path + ": " + ec.message();
            return false;
        }
    }
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream outFile(temp, std::ios::binary | std::ios::trunc);
        outFile << ToJson(tables).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        outFile.flush();
        if (!outFile) {
            error = "cannot write " + temp.string();
            outFile.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot move " + temp.string() + " to " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace Ostra79
