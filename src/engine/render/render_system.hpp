#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

/// What the last drawn frame took.
struct DrawStats {
    int drawCalls = 0;
    /// Sprites and characters that had to be turned into pixels.
    int rasterised = 0;
    /// What the atlas pages and the large pictures hold.
    std::size_t textureBytes = 0;
};

/// The screen's size in pixels.
Vec2 ScreenSize();

/// Draws the scene and shows it; call it after `Runtime::RunFrame`. On a display that shows nothing, it does nothing.
DrawStats DrawFrame();
/// Draws the scene and returns the screen's pixels. Throws on a display that shows nothing.
Bitmap CaptureScreen();
/// Writes `CaptureScreen()` as a PNG file. Throws when that fails.
void SaveScreenshot(const std::filesystem::path& file);

void InstallRender(Runtime& runtime);

}  // namespace engine
