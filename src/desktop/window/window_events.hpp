#pragma once

#include <optional>
#include <vector>

#include "desktop/sdl_display.hpp"
#include "platform/input_event.hpp"

namespace desktop {

/// What has happened to the window since the last frame.
struct WindowEvents {
    std::vector<platform::InputEvent> inputs;
    /// Set when the focus came or went.
    std::optional<bool> focused;
    bool closed = false;
};

/// The left mouse button is the finger and Esc the back key.
WindowEvents PollWindow(const SdlDisplay& display);

/// From now on, SIGTERM and SIGINT read as closing the window.
void CloseWindowOnSignals();

}  // namespace desktop
