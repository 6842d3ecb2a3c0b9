/*
 * Turns written clips into a `ClipSet`. Each track is reduced to an index into the set's channels,
 * and each cue to an index into its events, so clips that drive the same property of the same
 * target share one channel. Those indices stay good as clips are added, because both lists only
 * grow. Malformed input ends in `Fail` at the value that caused it.
 */
#include "engine/animation/clip.hpp"

namespace engine {
namespace {

struct PropertyName {
    std::string_view name;
    Property property;
    bool relative = false;
};

// Two names can lead to one property, as `angle` and `turn` do. They then share a channel, and one
// clip cannot have both for the same target.
constexpr std::array<PropertyName, 11> PROPERTY_NAMES{{
    {"position", Property::Position},
    {"offset", Property::Position, true},
    {"angle", Property::Angle},
    {"turn", Property::Angle, true},
    {"scale", Property::Scale},
    {"stretch", Property::Scale, true},
    {"color", Property::Color},
    {"alpha", Property::Alpha},
    {"active", Property::Active},
    {"sprite", Property::Sprite},
    {"frame", Property::Frame},
}};

Sample ReadSample(const Value& value, Channel& channel) {
    switch (channel.property) {
        case Property::Position:
        case Property::Scale: return {value.As<Vec2>(), 0};
        case Property::Angle:
        case Property::Alpha: return {value.As<float>(), 0, 0};
        case Property::Active: return {value.As<bool>(), 0, 0};
        case Property::Color: {
            const auto color = value.As<Color>();
            return {color.r, color.g, color.b};
        }
        case Property::Sprite:
        case Property::Frame: break;
    }
    // A choice is stored as its place in the channel's list, and equal texts share a place: in a
    // new channel the keys Open, Shut, Open become 0, 1, 0. Other clips that use the channel add
    // to the same list.
    const auto index = std::ranges::find(channel.choices, value.Text(), &Value::Text) - channel.choices.begin();
    if (index == std::ssize(channel.choices)) channel.choices.push_back(value);
    return {index, 0, 0};
}

}  // namespace

float ReadNonNegative(const Value& value) {
    const auto number = value.As<float>();
    if (number < 0) value.Fail("'{}' cannot be negative", value.Key());
    return number;
}

void ClipSet::Add(const Value& written, std::initializer_list<std::string_view> otherFields) {
    Clip clip{.name = written.Key()};
    for (const Value& field : written.Entries()) {
        if (field.Key() == "tracks") {
            for (const Value& entry : field.Entries()) {
                Clip::Track track = ReadTrack(entry);
                // Comparing channels rather than labels also catches `Arm.position` next to
                // `Arm.offset`, where the later track would overwrite the earlier one in the pose.
                if (std::ranges::count(clip.tracks, track.channel, &Clip::Track::channel) > 0) {
                    entry.Fail("'{}' drives what another track of '{}' drives", entry.Key(), clip.name);
                }
                clip.length = std::max(clip.length, track.curve.EndTime());
                clip.tracks.push_back(std::move(track));
            }
        } else if (field.Key() == "events") {
            clip.cues = ReadCues(field);
        } else if (field.Key() == "fade") {
            clip.fade = ReadNonNegative(field);
        } else if (field.Key() != "length" && std::ranges::count(otherFields, field.Key()) == 0) {
            // `length` is let through here and read after the loop, since it can only be checked
            // once all the tracks and events are known.
            field.Fail("an animation has no field '{}'", field.Key());
        }
    }

    // Cue times rise strictly, so the last cue is the latest.
    if (!clip.cues.empty()) clip.length = std::max(clip.length, clip.cues.back().time);
    if (const auto length = written.Find("length")) {
        // A written length can only extend the clip. With the last key at 0.6, a length of 1 holds
        // the last values for another 0.4 seconds, and 0.5 is refused.
        if (length->As<float>() < clip.length) length->Fail("'{}' has a key or an event at {}", clip.name, clip.length);
        clip.length = length->As<float>();
    }
    // Growing the vector may move the clips, so a pointer from `Find` must not be kept across a
    // later `Add`.
    clips.push_back(std::move(clip));
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

Clip::Track ClipSet::ReadTrack(const Value& written) {
    const std::string_view label = written.Key();
    // The last dot parts target from property, so a target may itself contain dots. Without a dot,
    // `rfind` gives `npos`, the target is empty, and `dot + 1` wraps to 0, which makes the whole
    // label the property.
    const std::size_t dot = label.rfind('.');
    const std::string_view target = dot == std::string_view::npos ? "" : label.substr(0, dot);
    const auto* known = std::ranges::find(PROPERTY_NAMES, label.substr(dot + 1), &PropertyName::name);
    if (known == PROPERTY_NAMES.end())
        written.Fail("'{}' is not a property that can be animated", label.substr(dot + 1));

    const auto isWanted = [&](const Channel& other) {
        return other.target == target && other.property == known->property;
    };
    const std::size_t index = std::ranges::find_if(channels, isWanted) - channels.begin();
    // The channel has to be in the list before the curve is read, because reading the keys adds
    // choices to `channels[index]`.
    if (index == channels.size()) channels.push_back({std::string(target), known->property, written, {}});
    return {index, known->relative, Curve(written, [&](const Value& key) { return ReadSample(key, channels[index]); })};
}

std::vector<Clip::Cue> ClipSet::ReadCues(const Value& written) {
    std::vector<Clip::Cue> cues;
    std::optional<float> time;
    for (const Value& entry : written.Entries()) {
        time = ReadKeyTime(entry.Key(), time, entry);
        // The size before the push is the new event's index. Numbering runs on across the set:
        // after a clip with two cues, the next clip's first cue gets 2.
        cues.push_back({*time, events.size()});
        events.push_back(entry);
    }
    return cues;
}

}  // namespace engine
