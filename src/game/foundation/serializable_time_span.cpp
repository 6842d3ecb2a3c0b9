/*
 * Does the arithmetic of a time span kept as hours, minutes and seconds. `AddSeconds` carries full
 * minutes into `AddMinutes`, which carries full hours into `AddHours`, where the sum stops at the
 * limits of an `int`. The constructor takes the same path for its minutes and seconds.
 */
#include "game/foundation/serializable_time_span.hpp"

#include <fmt/core.h>

#include "game/foundation/saturated.hpp"

namespace game {
namespace {

/// Adds to a field that counts up to 59 and returns what carries over.
int AddWithCarry(int& field, int amount) {
    constexpr int BASE = 60;
    const std::int64_t total = std::int64_t{field} + amount;
    // 50 + 75 makes 125, which carries 2 and leaves 5. The test matters for negative totals: -125
    // stays whole in the field, where the division would carry -2.
    const std::int64_t carry = total < BASE ? 0 : total / BASE;
    field = Saturated(total - carry * BASE);
    // The sum of two `int` values divided by 60 is at most about 71.6 million, so the cast loses
    // nothing.
    return static_cast<int>(carry);
}

}  // namespace

void SerializableTimeSpan::DescribeJson(engine::JsonSchema<SerializableTimeSpan>& json) {
    json.Field("_hours", &SerializableTimeSpan::_hours)
        .Field("_minutes", &SerializableTimeSpan::_minutes)
        .Field("_seconds", &SerializableTimeSpan::_seconds);
}

SerializableTimeSpan::SerializableTimeSpan(int hours, int minutes, int seconds) : _hours(hours) {
    // 0, 90, 75 turns into 1:30:0 and then, with the carry from the seconds, into 1:31:15.
    AddMinutes(minutes).AddSeconds(seconds);
}

SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int seconds) {
    const int carry = AddWithCarry(_seconds, seconds);
    return carry > 0 ? AddMinutes(carry) : *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int minutes) {
    return AddHours(AddWithCarry(_minutes, minutes));
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int hours) {
    _hours = Saturated(std::int64_t{_hours} + hours);
    return *this;
}

std::chrono::seconds SerializableTimeSpan::ToTimeSpan() const {
    return std::chrono::hours(_hours) + std::chrono::minutes(_minutes) + std::chrono::seconds(_seconds);
}

std::string SerializableTimeSpan::ToString() const {
    return fmt::format("{0}:{1}:{2}", _hours, _minutes, _seconds);
}

// Built from the same three fields as `==`, so equal spans have equal hashes.
int SerializableTimeSpan::Hash() const {
    constexpr std::uint32_t HOUR_WEIGHT = 2087829359;
    constexpr std::uint32_t MINUTE_WEIGHT = 1521134295;
    constexpr std::uint32_t OFFSET = 1520716729;
    // Unsigned arithmetic, which wraps around.
    return static_cast<int>(_seconds - _hours * HOUR_WEIGHT - _minutes * MINUTE_WEIGHT - OFFSET);
}

}  // namespace game
