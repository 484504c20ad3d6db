// The record texts of the saved state (stage records, owned equipment, package timers, the battle
// record, missions and mission-point marks): any text reads into a record, and a record's text reads
// back to that same text. The first byte picks the record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/MissionRecord.h"
#include "playerdata/RecordText.h"
#include "playerdata/StageRunRecord.h"

namespace {

// Reading normalises a text once (unknown pieces dropped, defaults filled); after that, writing and
// reading again changes nothing.
template <class Parse, class Write>
void Stable(const std::string& text, Parse parse, Write write) {
    const std::string once = write(parse(text));
    if (write(parse(once)) != once) fuzz::Finding("a record's text does not read back to itself");
}

void Pieces(std::string_view text) {
    for (char separator : {'/', '|'}) {
        for (std::string_view piece : RecordText::Split(text, separator)) {
            if (auto i = RecordText::ParseInt(piece); i && RecordText::ParseInt(RecordText::Int(*i)) != i)
                fuzz::Finding("an int does not read back");
            if (auto f = RecordText::ParseFloat(piece); f && *f == *f && RecordText::ParseFloat(RecordText::Float(*f)) != f)
                fuzz::Finding("a float does not read back");
            (void)RecordText::ParseBool(piece);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::size_t pick = fuzz::Pick(data, size, 7);
    const std::string text(fuzz::Text(data, size));
    switch (pick) {
        case 0: Stable(text, GameDataManager::ParseStageRecord, GameDataManager::StageRecordToText); break;
        case 1: Stable(text, GameDataManager::ParseOwnedEquip, GameDataManager::OwnedEquipToText); break;
        case 2: Stable(text, GameDataManager::ParseRecommendPackage, GameDataManager::RecommendPackageToText); break;
        case 3: Stable(text, StageRunRecord::Parse, StageRunRecord::ToText); break;
        case 4: Stable(text, MissionRecord::Parse, MissionRecord::ToText); break;
        case 5:
            Stable(
                text,
                [](const std::string& t) {
                    MissionPointMarks marks;
                    MissionProgressBook::ParsePointMarks(t, marks);
                    return marks;
                },
                MissionProgressBook::PointMarksToText);
            break;
        default: Pieces(text); break;
    }
    return 0;
}
