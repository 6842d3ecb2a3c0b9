#pragma once

#include "platform/display.hpp"

namespace desktop {

/// A screen that has a size and shows nothing.
class SilentDisplay final : public platform::Display {
public:
    SilentDisplay(glm::ivec2 size, platform::Insets insets) : size(size), insets(insets) {}

    glm::ivec2 Size() const override { return size; }
    platform::Insets UnsafeInsets() const override { return insets; }

private:
    glm::ivec2 size;
    platform::Insets insets;
};

}  // namespace desktop
