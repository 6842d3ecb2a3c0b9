/*
 * Puts together the platform for a real window: the base platform receives the system clock and
 * the browser opener, then its display and sound are filled in. The display is made first, because
 * the icon needs its window. A missing icon or browser costs only a warning.
 */
#include "desktop/window/window_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "desktop/base_platform.hpp"
#include "desktop/sdl_display.hpp"
#include "desktop/sound_output.hpp"
#include "desktop/window/system_clock.hpp"
#include "engine/core/log.hpp"

namespace desktop {
namespace {

constexpr int ICON_SIDE = 128;

// SDL starts xdg-open with the address as its one argument, without a shell, and does not wait for it.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::LogWarning("Cannot start the browser: {}", SDL_GetError());
}

// The surface and the file are released on return; SDL keeps its own copy of the icon. A file that
// cannot be opened and a drawing that cannot be read end in the same warning.
void SetIcon(SDL_Window* window, const std::filesystem::path& drawing) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(drawing.c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        file ? IMG_LoadSizedSVG_RW(file.get(), ICON_SIDE, ICON_SIDE) : nullptr, SDL_FreeSurface);
    if (icon) {
        SDL_SetWindowIcon(window, icon.get());
    } else {
        engine::LogWarning("Cannot load the window's icon: {}", SDL_GetError());
    }
}

}  // namespace

platform::Platform MakeWindowPlatform(const Options& options) {
    // Without a screen size in the options, the display is given 0 by 0.
    auto display =
        std::make_unique<SdlDisplay>(SdlDisplay::Options{.title = "Vorlak",
                                                         .size = options.device.screen.value_or(glm::ivec2()),
                                                         .insets = options.device.UnsafeInsets()});
    // Has to come before the display is moved into the platform, which leaves this pointer null.
    SetIcon(display->Window(), AssetFolder() / "Sprites/UI/AppIcon.svg");

    platform::Platform platform = MakeBasePlatform(options, std::make_unique<SystemClock>(), OpenInBrowser);
    platform.display = std::move(display);
    platform.sound = OpenSoundOutput();
    return platform;
}

}  // namespace desktop
