#pragma once

#include <optional>
#include <string>

#include "platform/clock.hpp"

namespace game {

using platform::CalendarTime;

CalendarTime UtcNow();
/// The time on the player's wall.
CalendarTime LocalNow();
/// "12/31/2025 23:59:59"
std::string DateTimeText(CalendarTime time);
/// Reads what `DateTimeText` wrote; nothing for any other text.
std::optional<CalendarTime> ParseDateTime(const std::string& text);

}  // namespace game
