// The table file as the game reads it: any text loads or is refused with a reason, and tables that
// load are written back to a text that loads to the same tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "tables/TableFile.h"

namespace {

std::string Written(const Ostra79::TableSet& tables) {
    return Ostra79::TableFile::ToJson(tables).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    Ostra79::TableSet tables;
    std::string error;
    if (!Ostra79::TableFile::LoadFromText(fuzz::Text(data, size), tables, error)) {
        if (error.empty()) fuzz::Finding("a table file was refused without a reason");
        return 0;
    }
    const std::string text = Written(tables);
    Ostra79::TableSet again;
    if (!Ostra79::TableFile::LoadFromText(text, again, error)) fuzz::Finding("loaded tables, once written, do not load");
    if (Written(again) != text) fuzz::Finding("loaded tables, once written and read, differ");
    return 0;
}
