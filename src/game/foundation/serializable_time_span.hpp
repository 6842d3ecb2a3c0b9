/*
 * A time span of three whole numbers, built through one main constructor, changed in place by
 * adders and compared either by field or by total.
 */
#pragma once

#include <chrono>
#include <compare>

#include "engine/formats/json_record.hpp"

namespace game {

/// A length of time as the save holds it. Order goes by the total, equality by the three fields.
class SerializableTimeSpan {
public:
    static void DescribeJson(engine::JsonSchema<SerializableTimeSpan>& json);

    SerializableTimeSpan() = default;
    explicit SerializableTimeSpan(int seconds) : SerializableTimeSpan(0, 0, seconds) {}
    // The meaning of the first argument depends on their number: (90) is seconds, while (1, 30) is
    // minutes and seconds.
    SerializableTimeSpan(int minutes, int seconds) : SerializableTimeSpan(0, minutes, seconds) {}
    SerializableTimeSpan(int hours, int minutes, int seconds);

    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }

    // The adders change this object and return it, so calls can be chained.
    SerializableTimeSpan& AddSeconds(int seconds);
    SerializableTimeSpan& AddMinutes(int minutes);
    SerializableTimeSpan& AddHours(int hours);

    std::chrono::seconds ToTimeSpan() const;
    /// "1:0:5"
    std::string ToString() const;
    int Hash() const;

    bool operator==(const SerializableTimeSpan&) const = default;
    // The ordering is weak because two spans can tie without being equal: 0:0:60, as a file may
    // hold it, and 0:1:0 both last 60 seconds.
    std::weak_ordering operator<=>(const SerializableTimeSpan& other) const {
        return ToTimeSpan() <=> other.ToTimeSpan();
    }

private:
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
};

}  // namespace game
