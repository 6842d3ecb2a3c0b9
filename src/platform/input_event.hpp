#pragma once

#include <glm/vec2.hpp>

namespace platform {

/// One thing that the player did.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Key };

    Kind kind;
    /// Of a pointer event: screen pixels from the bottom left.
    glm::vec2 position{};
    /// Of a wheel event: notches, positive away from the player.
    float wheel = 0;
    /// Of a key event: the letter that went down, in lower case.
    char key = 0;
};

}  // namespace platform
