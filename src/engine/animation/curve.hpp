#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ease.hpp"
#include "engine/scene/value.hpp"

namespace engine {

/// The value of an animated property: a number, a vector or a colour in the leading components, the others 0.
using Sample = Vec3;

/// A value over time. In a file: one constant, or a map from "time" or "time Ease" to a value,
///
///     {0: 0, 0.2: 35, 0.5 OutBack: 10}
///
/// where the ease shapes the way to its key. Without one the curve flows through its keys and never overshoots them.
class Curve {
public:
    Curve(const Value& written, const std::function<Sample(const Value&)>& readSample);

    /// The first key's value holds before it, and the last key's after it.
    Sample At(float time) const;
    /// The value of the latest key that has been reached, for properties that jump.
    std::optional<Sample> LatestAt(float time) const;
    float EndTime() const { return keys.back().time; }

private:
    struct Key {
        float time = 0;
        Sample value{};
        std::optional<Ease> ease;
        Sample slope{};
    };

    void ComputeSlopes();

    std::vector<Key> keys;
};

/// Reads `text`, which is written at `mention`, as a time in seconds that lies after `previous`.
float ReadKeyTime(std::string_view text, std::optional<float> previous, const Value& mention);

}  // namespace engine
