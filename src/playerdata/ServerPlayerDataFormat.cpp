/*
 * Reads the service's date-time text strictly, giving nothing for a wrong form or an impossible
 * date.
 */
#include "playerdata/ServerPlayerDataFormat.h"

#include <cstdio>

std::optional<engine::DateTime> ServerPlayerDataFormat::ParseStart(std::string text) {
    const std::size_t at = text.find(StartSeparatorFrom);
    if (at != std::string::npos) text.replace(at, StartSeparatorFrom.size(), StartSeparatorTo);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The extra %c catches trailing text: "2026-12-25T13:05:09" fills six fields, but a 'Z' after
    // it fills a seventh and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &tail) != 6)
        return std::nullopt;
    // The month is checked before DaysInMonth is asked about it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > engine::DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second);
}
