/*
 * Walks the list of table types and loads each from its file in one folder. A missing or faulty
 * sheet does not end the walk, so one run gathers the errors of the others too. Only the check
 * that spans the finished set waits for a clean result.
 */
#include "SheetLoader.h"

#include <filesystem>

namespace tablegen {

std::vector<std::string> SheetLoader::MissingSheets(const std::string& folder) {
    std::vector<std::string> missing;
    Ostra79::AllTableTypes::ForEach([&]<class T>() {
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / SheetNameOf<T>())) {
            missing.push_back(SheetNameOf<T>());
        }
    });
    return missing;
}

bool SheetLoader::LoadDirectory(const std::string& folder, LoadedTables& out, Diagnostics& diagnostics) {
    bool ok = true;
    Ostra79::AllTableTypes::ForEach([&]<class T>() {
        const std::string name = SheetNameOf<T>();
        const std::string path = (std::filesystem::path(folder) / name).string();
        SheetFile sheet;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {  // anything else there is refused by the read, by name
            diagnostics.Add(name, 0, 0, {}, "the sheet is missing from " + folder);
            ok = false;
            return;
        }
        if (!SheetFile::Read(path, name, sheet, diagnostics) || !LoadSheet<T>(sheet, out, diagnostics)) {
            ok = false;
        }
    });
    // Asked only once the sheets have loaded: a configuration sheet that was refused fills no
    // table, and a complaint about row 1 would then hide the real error.
    if (ok && !out.Tables.Get<Ostra79::TableConfig>().Contains(1)) {
        diagnostics.Add(SheetNameOf<Ostra79::TableConfig>(), 0, 0, {}, "the configuration needs its row 1");
        ok = false;
    }
    return ok;
}

}  // namespace tablegen
