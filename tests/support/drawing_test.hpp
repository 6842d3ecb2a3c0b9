#pragma once

#include "desktop/sdl_display.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace test {

/// A running engine that draws real pixels, on a screen that no window shows.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(glm::ivec2 screen = {540, 960}) {
        platform.display =
            std::make_unique<desktop::SdlDisplay>(desktop::SdlDisplay::Options{.size = screen, .offscreen = true});
    }

    /// Gives the sprite at `path` an SVG root with those attributes and that content.
    static void ProvideDrawing(const std::string& path, std::string_view attributes, std::string_view content) {
        engine::Resources::Current().Provide(path + ".svg", fmt::format("<svg {}>{}</svg>", attributes, content));
    }
};

/// Matches a pixel of that "#rrggbb" colour, give or take rounding.
MATCHER_P(Shows, colour, "") {
    const engine::Pixel wanted = engine::ToPixel(*engine::Color::Parse(colour));
    return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 3; });
}

}  // namespace test
