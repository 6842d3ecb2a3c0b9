#pragma once

#include <initializer_list>
#include <span>

#include "engine/animation/curve.hpp"

namespace engine {

enum class Property { Position, Angle, Scale, Color, Alpha, Active, Sprite, Frame };

/// Whether a property goes from key to key in jumps.
constexpr bool Jumps(Property property) {
    return property >= Property::Active;
}

/// One property of one target that some clip of a set drives.
struct Channel {
    /// The sample of a sprite or a frame that no key has replaced.
    static constexpr Sample NO_CHOICE{-1, 0, 0};

    std::string target;
    Property property;
    Value mention;
    /// The sprites or frames that its keys name; a sample is an index into them.
    std::vector<Value> choices;
};

/// A named stretch of animation. In a file:
///
///     length: 0.6                        # by default, up to the last key or event
///     fade: 0.05                         # how long it takes to blend in; by default 0.1
///     events: {0.3: [ThrowHealthPack]}
///     tracks:
///       Arm.angle: {0: 0, 0.3 OutBack: 120}
///       Eyes.sprite: {0.1: Sprites/Player/EyesHappy}
///
/// A track is named "target.property". `position`, `angle` and `scale` are absolute, and `offset`, `turn` and `stretch`
/// are the same relative to the rest pose; then there are `color` (without opacity), `alpha`, `active`, `sprite` and
/// `frame`. What a clip does not drive is at rest.
struct Clip {
    struct Track {
        std::size_t channel;
        bool relative;
        Curve curve;
    };
    struct Cue {
        float time;
        /// An index into the set's `Events()`.
        std::size_t event;
    };

    std::string name;
    float length = 0;
    float fade = 0.1F;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

/// The clips of one animated thing, and the channels and events that they have between them.
class ClipSet {
public:
    /// Reads the clip that is written under its name. `otherFields` are the caller's to read.
    void Add(const Value& written, std::initializer_list<std::string_view> otherFields = {});

    const Clip* Find(std::string_view name) const;
    std::span<const Clip> Clips() const { return clips; }
    std::span<const Channel> Channels() const { return channels; }
    /// Each event as it is written; what it means is up to the user of the set.
    std::span<const Value> Events() const { return events; }

private:
    Clip::Track ReadTrack(const Value& written);
    std::vector<Clip::Cue> ReadCues(const Value& written);

    std::vector<Clip> clips;
    std::vector<Channel> channels;
    std::vector<Value> events;
};

/// Reads a number that must not be negative: a duration or a speed.
float ReadNonNegative(const Value& value);

}  // namespace engine
