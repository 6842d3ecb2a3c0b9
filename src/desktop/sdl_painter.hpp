#pragma once

#include <memory>

#include "platform/display.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace desktop {

/// Draws into a window with SDL's renderer: accelerated where that can be had, and in software elsewhere.
class SdlPainter final : public platform::Painter {
public:
    /// Throws when the window cannot be drawn into.
    SdlPainter(SDL_Window& window, bool waitForScreen);
    ~SdlPainter() override;

    /// The window's size in pixels.
    glm::ivec2 OutputSize() const;
    /// The part of the window that is the screen.
    void SetScreenArea(platform::PixelArea area) { screenArea = area; }

    std::unique_ptr<platform::DisplayTexture> CreateTexture(glm::ivec2 size, platform::TextureUse use) override;
    void Begin(platform::DisplayTexture* target, platform::Pixel background) override;
    void Draw(platform::DisplayTexture& texture, platform::PixelArea clip, std::span<const platform::Vertex> vertices,
              std::span<const int> indices) override;
    std::vector<platform::Pixel> ReadScreen() override;
    void Present() override;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    platform::PixelArea screenArea;
    /// The software renderer cannot blend colours that are multiplied by their opacity, so it gets plain ones.
    bool isSoftware = false;
    std::vector<platform::Vertex> plainVertices;
    /// Holds the driver to one frame in hand: without it a driver that paints later may pile up whole frames.
    class FrameFence;
    std::unique_ptr<FrameFence> fence;
};

}  // namespace desktop
