#include "game/foundation/calendar.hpp"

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

}  // namespace game
