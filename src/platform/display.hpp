#pragma once

#include <glm/vec2.hpp>

namespace platform {

/// Pixels along each edge of the screen that a notch or a system bar covers.
struct Insets {
    int top = 0;
    int bottom = 0;
};

/// The screen that the game draws on.
class Display {
public:
    virtual ~Display() = default;

    virtual glm::ivec2 Size() const = 0;
    virtual Insets UnsafeInsets() const = 0;
};

}  // namespace platform
