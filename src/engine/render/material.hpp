#pragma once

#include "engine/scene/schema.hpp"

namespace engine {

/// A look that several renderers can share: a tint, and a motion of the picture that named numbers steer.
struct Material {
    /// Seconds added to the clock of `scroll` and `flicker`, so that copies do not move in step.
    static constexpr std::string_view TIME_OFFSET = "_timeOffset";
    /// The width in world units over which a scrolling sprite's pattern is laid out; by default, the drawn width.
    static constexpr std::string_view SCALE = "_scale";

    static void Describe(Schema<Material>& schema);

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);

    Color color;
    /// Slides a sprite renderer's picture, which then repeats along x, by that many of its sizes per second.
    Vec2 scroll{};
    /// Above zero, the slide jumps that many times per second instead of flowing.
    float flicker = 0;
    std::map<std::string, float, std::less<>> floats;
};

}  // namespace engine
