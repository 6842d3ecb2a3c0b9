#pragma once

#include <memory>
#include <string>

#include "platform/display.hpp"

struct SDL_Window;

namespace desktop {

/// A screen drawn by SDL, with OpenGL where there is one and in software elsewhere. It starts and stops SDL's video
/// subsystem itself.
class SdlDisplay final : public platform::Display {
public:
    struct Options {
        std::string title;
        /// Of the screen, and at first of the window. Zero picks a portrait size that fits the desktop.
        glm::ivec2 size{};
        platform::Insets insets;
        /// No window and no need of a desktop: for screenshots. SDL is not started until something is drawn.
        bool offscreen = false;
    };

    /// Throws when a window is wanted and there is no desktop to open it on.
    explicit SdlDisplay(Options options);
    ~SdlDisplay() override;

    /// The largest part of the window that has the screen's first shape; bars fill the rest.
    glm::ivec2 Size() const override;
    platform::Insets UnsafeInsets() const override;
    platform::Painter* GetPainter() override;

    /// Takes a point of a mouse event to screen pixels from the bottom left.
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;
    SDL_Window* Window() const;

private:
    class Device;

    Options options;
    std::unique_ptr<Device> device;
};

}  // namespace desktop
