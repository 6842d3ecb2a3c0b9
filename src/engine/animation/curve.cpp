/*
 * Reads a track's keys and finds its value at a given time. Key times are made to rise strictly,
 * which the binary searches rely on and which keeps every span that is divided by above zero.
 * Slopes are computed once, after all the keys are read, and used on stretches without an ease.
 */
#include "engine/animation/curve.hpp"

#include "engine/formats/text.hpp"

namespace engine {

float ReadKeyTime(std::string_view text, std::optional<float> previous, const Value& mention) {
    // Text that is no number becomes -1 and so fails along with negative times.
    const float time = ParseNumber<float>(text).value_or(-1);
    if (!std::isfinite(time) || time < 0) mention.Fail("'{}' is not a time in seconds", text);
    if (previous && time <= *previous) mention.Fail("the time {} does not come after {}", time, *previous);
    return time;
}

Curve::Curve(const Value& written, const std::function<Sample(const Value&)>& readSample) {
    if (!written.IsMap()) {
        // A constant is a single key at time 0, so it holds at all times and adds nothing to the
        // clip's length.
        keys.push_back({.value = readSample(written)});
        return;
    }
    std::optional<float> previous;
    for (const Value& entry : written.Entries()) {
        const std::string_view label = entry.Key();
        const std::size_t space = label.find(' ');
        // Without a space the count is `npos`, and `substr` takes the whole label.
        previous = ReadKeyTime(label.substr(0, space), previous, entry);
        Key& key = keys.emplace_back(Key{.time = *previous, .value = readSample(entry)});
        if (space == std::string_view::npos) continue;
        key.ease = ParseEnum<Ease>(label.substr(space + 1));
        if (!key.ease) entry.Fail("'{}' is not an ease such as OutBack", label.substr(space + 1));
    }
    if (keys.empty()) written.Fail("a track needs at least one key");
    ComputeSlopes();
}

void Curve::ComputeSlopes() {
    const auto chord = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
    // The first and last keys are left out and keep a slope of 0, so the curve starts and ends
    // gently.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const Sample before = chord(keys[i - 1], keys[i]);
        const Sample after = chord(keys[i], keys[i + 1]);
        for (int axis = 0; axis < Sample::length(); ++axis) {
            // The harmonic mean, and flat at a turning point: that is what rules out overshoot.
            const float product = before[axis] * after[axis];
            // Chords of 2 and 6 give 2 * 12 / 8 = 3, nearer the flatter side. Chords of opposite
            // sign, or a flat one, leave the slope at 0, which also avoids dividing by zero.
            if (product > 0) keys[i].slope[axis] = 2 * product / (before[axis] + after[axis]);
        }
    }
}

Sample Curve::At(float time) const {
    // This finds the first key strictly after `time`, so a time exactly on a key yields that key's
    // value.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == keys.end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const Sample change = to->value - from.value;
    if (to->ease) return from.value + change * Eased(*to->ease, t);
    // A cubic Hermite segment.
    return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
}

std::optional<Sample> Curve::LatestAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return std::nullopt;
    return std::prev(next)->value;
}

}  // namespace engine
