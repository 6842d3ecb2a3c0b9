/*
 * Reads the platform's clock and converts times to and from one fixed text format.
 */
#include "game/foundation/calendar.hpp"

#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "engine/scene/runtime.hpp"
#include "platform/platform.hpp"

namespace game {

CalendarTime UtcNow() {
    return engine::CurrentPlatform().clock->Now();
}

CalendarTime LocalNow() {
    return UtcNow() + engine::CurrentPlatform().clock->LocalOffset();
}

std::string DateTimeText(CalendarTime time) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(time));
}

std::optional<CalendarTime> ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::tm fields{};
    if (!(stream >> std::get_time(&fields, "%m/%d/%Y %H:%M:%S"))) return std::nullopt;
    const sys_seconds time = sys_days(year(1900 + fields.tm_year) / (fields.tm_mon + 1) / fields.tm_mday) +
                             hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
    // This comes before DateTimeText, since converting a time outside CalendarTime's range would
    // overflow.
    const bool fits = abs(time.time_since_epoch()) < duration_cast<seconds>(CalendarTime::duration::max());
    // Writing the time back catches what the parser lets through: 02/30/2025 turns into
    // 03/02/2025, and unpadded numbers or trailing characters also make the texts differ.
    if (!fits || DateTimeText(time) != text) return std::nullopt;
    return time;
}

}  // namespace game
