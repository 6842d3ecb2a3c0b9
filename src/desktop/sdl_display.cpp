/*
 * Opens an SDL window and works out which part of it is the game's screen. All that needs a
 * running SDL sits in Device: a visible display makes it at once, an offscreen one at the first
 * GetPainter and until then answers from its options alone. The window may be resized, but the
 * screen keeps its first shape, so sizes, insets and mouse points are worked out anew from the
 * current output.
 */
#include "desktop/sdl_display.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "desktop/sdl_painter.hpp"

namespace desktop {
namespace {

constexpr glm::ivec2 PORTRAIT(9, 16);
constexpr glm::ivec2 FALLBACK_SIZE(540, 960);
/// The rest of the desktop's height is left to the title bar.
constexpr float SHARE_OF_DESKTOP = 0.92F;
constexpr int SMALLEST_HEIGHT = 320;

/// Keeps SDL's video subsystem running.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            // This priority outranks a driver named in the environment, which an ordinary hint
            // would not.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads the events into which SDL would turn SIGINT and SIGTERM.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Left to itself SDL falls back on drivers whose windows nobody can see, and they complain on the way.
        const bool choosing = !SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (choosing) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Hints belong to the whole process. Resetting them lets the next start of SDL choose
        // afresh.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        if (!started) {
            throw std::runtime_error(
                fmt::format("Cannot open a window: {}", choosing ? "there is no display" : SDL_GetError()));
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Finds the largest 9 by 16 multiple that fits: 1920 by 1040 usable leaves a height of 956, so 59
// units, which make 531 by 944.
glm::ivec2 SizeForDesktop() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return FALLBACK_SIZE;
    return PORTRAIT * std::min(int(float(usable.h) * SHARE_OF_DESKTOP) / PORTRAIT.y, usable.w / PORTRAIT.x);
}

SDL_Window* OpenWindow(const SdlDisplay::Options& options, glm::ivec2 size) {
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    // Keeps the shape at the smallest size: 540 by 960 may shrink to 180 by 320. A window that
    // starts lower than 320 keeps its own height as the limit.
    const int height = std::min(SMALLEST_HEIGHT, size.y);
    SDL_SetWindowMinimumSize(window, std::max(height * size.x / size.y, 1), height);
    return window;
}

}  // namespace

class SdlDisplay::Device {
public:
    explicit Device(const Options& options)
        : video(options.offscreen),
          shape(options.size == glm::ivec2() ? SizeForDesktop() : options.size),
          window(OpenWindow(options, shape), &SDL_DestroyWindow),
          painter(*window, !options.offscreen) {}

    // Output of 1000 by 960 with a shape of 540 by 960 gives a screen of 540 by 960 at x 230, with
    // bars on both sides. A side is at least 1.
    platform::PixelArea ScreenArea() const {
        const glm::ivec2 output = painter.OutputSize();
        const glm::ivec2 widest(output.y * shape.x / shape.y, output.x * shape.y / shape.x);
        const glm::ivec2 size = glm::max(glm::min(output, widest), 1);
        return {(output - size) / 2, size};
    }

    // The order of these fields matters: SDL must run before the window opens, and the painter
    // must go before the window, and the window before SDL.
    Video video;
    glm::ivec2 shape;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    SdlPainter painter;
};

SdlDisplay::SdlDisplay(Options wanted) : options(std::move(wanted)) {
    if (!options.offscreen) {
        device = std::make_unique<Device>(options);
    } else if (options.size == glm::ivec2()) {
        options.size = FALLBACK_SIZE;
    }
}

SdlDisplay::~SdlDisplay() = default;

glm::ivec2 SdlDisplay::Size() const {
    return options.offscreen ? options.size : device->ScreenArea().size;
}

platform::Insets SdlDisplay::UnsafeInsets() const {
    if (options.offscreen) return options.insets;
    // Insets are given for the first shape and grow with the screen: 38 pixels at a height of 960
    // become 76 at 1920.
    const auto scaled = [&](int inset) { return inset * Size().y / device->shape.y; };
    return {scaled(options.insets.top), scaled(options.insets.bottom)};
}

platform::Painter* SdlDisplay::GetPainter() {
    if (!device) device = std::make_unique<Device>(options);
    // Set on each call, because the window may have changed its size since the last.
    device->painter.SetScreenArea(device->ScreenArea());
    return &device->painter;
}

// Mouse points count window units from the top left, which can be larger than pixels. In a window
// of 540 by 960 with twice as many pixels each way, (100, 100) becomes (200, 1720). Needs the
// device to exist.
glm::vec2 SdlDisplay::ToScreen(glm::vec2 windowPoint) const {
    glm::ivec2 windowSize{};
    SDL_GetWindowSize(Window(), &windowSize.x, &windowSize.y);
    const platform::PixelArea area = device->ScreenArea();
    const glm::vec2 pixel =
        windowPoint * glm::vec2(device->painter.OutputSize()) / glm::vec2(windowSize) - glm::vec2(area.corner);
    return {pixel.x, float(area.size.y) - pixel.y};
}

SDL_Window* SdlDisplay::Window() const {
    return device ? device->window.get() : nullptr;
}

}  // namespace desktop
