// One sheet as the table generator reads it; the first byte picks which of the tables.
#include <cstddef>
#include <cstdint>

#include "Diagnostics.h"
#include "FuzzSupport.h"
#include "LoadedTables.h"
#include "SheetFile.h"
#include "SheetLoader.h"
#include "tables/AllTables.h"

// The first byte is reduced to one of Count table types; the remaining text is then read as a
// sheet of that type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::size_t pick = fuzz::Pick(data, size, Ostra79::AllTableTypes::Count);
    std::size_t index = 0;
    // The count goes up for each type visited, so the test lets through just the one whose
    // position equals pick; the return leaves the lambda, not the walk.
    Ostra79::AllTableTypes::ForEach([&]<class T>() {
        if (index++ != pick) return;
        const tablegen::SheetFile sheet = tablegen::SheetFile::FromText(tablegen::SheetNameOf<T>(), fuzz::Text(data, size));
        tablegen::LoadedTables loaded;
        tablegen::Diagnostics diagnostics;
        const bool ok = tablegen::SheetLoader::LoadSheet<T>(sheet, loaded, diagnostics);
        // Both mismatches count: a sheet that loads yet leaves a diagnostic, and one that fails
        // without any.
        if (ok != diagnostics.Empty()) fuzz::Finding("a sheet's verdict disagrees with its diagnostics");
    });
    return 0;
}
