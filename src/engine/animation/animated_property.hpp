#pragma once

#include <functional>

#include "engine/animation/clip.hpp"

namespace engine {

/// How a channel reads and writes its property on one scene object. A UI object's position is its anchored one, and
/// its alpha is its canvas group's if it has one.
struct AnimatedProperty {
    /// Fails at the channel's mention when nothing on `object` has the property. Use it only while `object` lives.
    static AnimatedProperty Of(SceneObject& object, const Channel& channel);

    std::function<Sample()> get;
    std::function<void(Sample)> set;
};

}  // namespace engine
