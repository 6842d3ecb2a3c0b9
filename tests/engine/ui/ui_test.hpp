#pragma once

#include "engine/scene/input.hpp"
#include "engine/ui/ui.hpp"
#include "support/engine_test.hpp"

namespace test {

MATCHER_P2(IsAt, x, y, fmt::format("is ({}, {})", x, y)) {
    *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
    return engine::Distance(arg, engine::Vec2(x, y)) < 0.01F;
}

/// Screens on the default display, 540 x 960 pixels: a pixel is two canvas units.
class UiTest : public EngineTest {
protected:
    using Kind = platform::InputEvent::Kind;

    /// A scaled canvas with these lines for its children.
    engine::SceneObject& Screen(std::string_view children, int order = 0) {
        return Spawn(fmt::format("UiRect: {{}}\nCanvas: {{sortingOrder: {}}}\nCanvasScaler: {{}}\nchildren:{}", order,
                                 children));
    }
    static engine::UiRect& RectOf(std::string_view name) { return Named(name).Get<engine::UiRect>(); }
    static engine::Vec2 CenterOf(std::string_view name) { return RectOf(name).ScreenRect().Center(); }

    void Point(Kind kind, engine::Vec2 pixel) {
        runtime->Inputs().Push({kind, pixel});
        RunFrames();
    }
    void Tap(engine::Vec2 pixel) {
        Point(Kind::PointerDown, pixel);
        Point(Kind::PointerUp, pixel);
    }
    /// Moves the finger over ten frames.
    void Slide(engine::Vec2 way) {
        for (int i = 0; i < 10; ++i) Point(Kind::PointerMove, engine::Input().pointer + way / 10.0F);
    }
    void Lift() { Point(Kind::PointerUp, engine::Input().pointer); }
};

}  // namespace test
