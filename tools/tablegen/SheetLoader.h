/*
 * Turns one sheet into one filled table in stages: compare the header, parse the lines into
 * records, let a manager build the rows, then copy them out. A stage starts only when the one
 * before it found no error, but the header and cell checks go on after an error to report more at
 * once. LoadedTables is written in the last stage only, so a refused sheet leaves its table and
 * its line map as they were.
 */
#pragma once
// Sheets to tables: the header must list the record's fields in order, every cell must read as its
// field's type and fit its fixed string, and the rows go through the table's authoring manager,
// whose duplicate-index error is reported at the row that repeats the index.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Diagnostics.h"
#include "LoadedTables.h"
#include "SheetCell.h"
#include "SheetFile.h"
#include "engine/core/QuotedText.h"
#include "tables/authoring/TableManagers.h"

namespace tablegen {

class SheetLoader {
public:
    // Reads every sheet of the folder (all 31 must be there); false when any sheet has an error.
    static bool LoadDirectory(const std::string& folder, LoadedTables& out, Diagnostics& diagnostics);
    // The sheets of the 31 that the folder lacks.
    static std::vector<std::string> MissingSheets(const std::string& folder);

    template <class T>
    static bool LoadSheet(const SheetFile& sheet, LoadedTables& out, Diagnostics& diagnostics);

private:
    // A cell as messages show it: quoted, escaped, cut after 80 bytes (longer than any fixed string).
    static std::string Quoted(std::string_view cell) { return engine::QuotedText::Quote(cell, 80); }
    template <class T>
    static bool CheckHeader(const SheetFile& sheet, Diagnostics& diagnostics);
    template <class T>
    static bool ParseRow(const SheetFile& sheet, const SheetLine& line, typename Ostra79::TableTraits<T>::Json& row,
                         Diagnostics& diagnostics);
};

template <class T>
bool SheetLoader::CheckHeader(const SheetFile& sheet, Diagnostics& diagnostics) {
    if (!sheet.HasHeader()) {
        diagnostics.Add(sheet.Name(), 0, 0, {}, "the sheet is empty: no header line");
        return false;
    }
    const auto& cells = sheet.Header().Cells;
    const int line = sheet.Header().Number;
    bool ok = true;
    int column = 0;
    // Compares by position, so one left-out name also shifts those after it: with fields A, B, C
    // and a header A, C, column 2 is reported as naming C and column 3 as lacking.
    Ostra79::ForEachField<T>([&](const auto& field) {
        ++column;
        if (static_cast<std::size_t>(column) > cells.size()) {
            diagnostics.Add(sheet.Name(), line, column, field.Name, "the header lacks this field");
            ok = false;
        } else if (cells[column - 1] != field.Name) {
            diagnostics.Add(sheet.Name(), line, column, field.Name, "the header names " + Quoted(cells[column - 1]) + " here");
            ok = false;
        }
    });
    // The column count now equals the number of fields. With 3 fields and 5 header cells, indices
    // 3 and 4 are left and reported as columns 4 and 5; a shorter header skips the loop.
    for (std::size_t extra = static_cast<std::size_t>(column); extra < cells.size(); ++extra) {
        diagnostics.Add(sheet.Name(), line, static_cast<int>(extra) + 1, engine::QuotedText::Escape(cells[extra], 80),
                        "the header has a column that " + std::string(Ostra79::TableTraits<T>::Name) + " does not have");
        ok = false;
    }
    return ok;
}

template <class T>
bool SheetLoader::ParseRow(const SheetFile& sheet, const SheetLine& line, typename Ostra79::TableTraits<T>::Json& row,
                           Diagnostics& diagnostics) {
    using Json = typename Ostra79::TableTraits<T>::Json;
    constexpr std::size_t fields = Ostra79::FieldCount<T>();
    // Must come before the loop over the fields, which indexes the cells with no bounds test of
    // its own.
    if (line.Cells.size() != fields) {
        diagnostics.Add(sheet.Name(), line.Number, 0, {},
                        "the row has " + std::to_string(line.Cells.size()) + " cells, the header " + std::to_string(fields));
        return false;
    }
    bool ok = true;
    int column = 0;
    Ostra79::ForEachField<T>([&](const auto& field) {
        using V = typename std::remove_cvref_t<decltype(field)>::Value;
        const std::string& cell = line.Cells[static_cast<std::size_t>(column)];
        // Advanced after the cell is fetched and before fail can run: fail captures the column by
        // reference, so cell 0 is reported as column 1.
        ++column;
        V& member = row.*(field.template MemberOf<Json>());
        // Does not leave the loop, so a row with two bad cells gives two messages.
        auto fail = [&](const std::string& message) {
            diagnostics.Add(sheet.Name(), line.Number, column, field.Name, message);
            ok = false;
        };
        if constexpr (std::is_same_v<V, int>) {
            if (auto value = SheetCell::ParseInt(cell)) {
                member = *value;
            } else {
                fail(Quoted(cell) + " is not an int");
            }
        } else if constexpr (std::is_same_v<V, float>) {
            if (auto value = SheetCell::ParseFloat(cell)) {
                member = *value;
            } else {
                fail(Quoted(cell) + " is not a float");
            }
        } else {
            // The limit counts bytes, not characters, and includes its last value: with MaxBytes
            // 8, three characters of 3 bytes each (9) are refused and 8 bytes pass. A MaxBytes of
            // 0 means no limit.
            if (!SheetCell::IsValidUtf8(cell)) {
                fail("the text is not valid UTF-8");
            } else if (field.MaxBytes > 0 && cell.size() > field.MaxBytes) {
                fail(Quoted(cell) + " is " + std::to_string(cell.size()) + " bytes long, at most " + std::to_string(field.MaxBytes) +
                     " fit");
            } else {
                member = cell;
            }
        }
    });
    return ok;
}

template <class T>
bool SheetLoader::LoadSheet(const SheetFile& sheet, LoadedTables& out, Diagnostics& diagnostics) {
    using Json = typename Ostra79::TableTraits<T>::Json;
    if (!CheckHeader<T>(sheet, diagnostics)) {
        return false;
    }
    std::vector<Json> rows;
    // Runs parallel to rows: lines[i] is the file line of rows[i]. Both must grow together, since
    // dropped comment lines make the position alone useless for finding the line.
    std::vector<int> lines;
    bool ok = true;
    for (const SheetLine& line : sheet.Rows()) {
        Json row;
        if (ParseRow<T>(sheet, line, row, diagnostics)) {
            rows.push_back(std::move(row));
            lines.push_back(line.Number);
        } else {
            ok = false;
        }
    }
    // The build needs the complete set; without the rows that failed, a repeated index could go
    // unnoticed.
    if (!ok) {
        return false;
    }
    const std::string indexField(std::get<0>(Ostra79::TableTraits<T>::Fields).Name);
    typename Ostra79::TableManagerOf<T>::Type manager;
    try {
        manager.Build(rows);
    } catch (const OstraKit::DataTableException& error) {
        std::unordered_map<int, int> firstLine;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            T row;
            row.SetData(rows[i]);
            auto [seen, inserted] = firstLine.emplace(row.GetKey(), lines[i]);
            if (!inserted) {
                diagnostics.Add(sheet.Name(), lines[i], 1, indexField,
                                "index " + std::to_string(row.GetKey()) + " is already used on line " +
                                    std::to_string(seen->second) + " (" + error.what() + ")");
                return false;
            }
        }
        // No key repeats, so the build failed for another reason and no single line can be named.
        diagnostics.Add(sheet.Name(), 0, 0, {}, error.what());
        return false;
    }
    auto& table = out.Tables.Get<T>();
    auto& lineOf = out.Lines[sheet.Name()];
    table.Clear();
    lineOf.clear();
    const auto& built = manager.GetList();
    // Pairs by position, which holds only while the manager's list keeps the order and number of
    // the rows given to Build; a sorted list would tie keys to the wrong lines.
    for (std::size_t i = 0; i < built.size(); ++i) {
        lineOf[built[i].GetKey()] = lines[i];
        table.Add(built[i].GetKey(), built[i]);
    }
    return true;
}

}  // namespace tablegen
