/*
 * Spawns one YAML scene with a world of renderers on one side and a full widget screen on the
 * other, lets it run for sixty frames, and takes a single screenshot. The checks then read single
 * pixels of that picture inside named interface rectangles, so the picture has to be captured
 * before a colour is asked for. World renderers have no colour check of their own: they are
 * exercised by being drawn, and can be looked at by saving the picture.
 */
#include <cstdlib>

#include "engine/render/render_system.hpp"
#include "engine/ui/ui.hpp"
#include "game/install.hpp"
#include "support/engine_test.hpp"

namespace test {
namespace {

using namespace engine;

// One of each kind of renderer above, and of widget below.
constexpr const char* GALLERY = R"(
children:
  - {Camera: {background: "#8fd6ff"}}
  - {at: [-5, 12.8], SpriteRenderer: {sprite: Sprites/Worlds/Wall2, drawMode: Tiled, size: [5, 1.6]}}
  - {at: [0, 12.8], SpriteRenderer: {sprite: Sprites/UI/Card, drawMode: Sliced, size: [4, 1.6]}}
  - {at: [0, 12.8], TextMesh: {text: World, sortingOrder: 1, style: {size: 90, outline: 0.09}}}
  - {at: [3.2, 12.8], angle: 20, SpriteRenderer: {sprite: Sprites/UI/Coin}}
  - {at: [-6.5, 8.2], from: Prefabs/Characters/PlayerFigure}
  - LineRenderer: {points: [[-5, 8.6], [-3.5, 11], [-2, 8.6]], width: [0.4, 0.1], colors: ["#f5484d", "#ffc933"]}
  - at: [0.5, 9.8]
    SplineShape: {points: [[-1.5, -1], [1.5, -1], [0, 1.6]], rounding: 0.6,
                  profile: {fillColor: "#9b6bff", edgeColor: "#1d2340", edgeWidth: 0.1}}
  - {name: Comet, at: [3, 9], TrailRenderer: {time: 2, width: [0.5, 0], colors: ["#ffffff", "#ffffff00"]}}
  - at: [6, 12.4]
    ParticleSystem: {sprite: Sprites/Effects/Star, loop: true, rate: 14, startSpeed: [1, 2], startSize: 0.5}
  - {at: [100, 0], from: Prefabs/Characters/PlayerFigure}
  - {name: Studio, at: [100, 1.6], Camera: {orthographicSize: 2, textureSize: 200, background: "#35c9f0"}}

  - from: Prefabs/UI/Kit/Screen
    children:
      - from: Prefabs/UI/Kit/Backdrop
        anchor: StretchBottom
        height: 1490
        children:
          - from: Prefabs/UI/Kit/TopBar
            text: Top bar
            children: [{from: Prefabs/UI/Kit/BackButton}]
      - from: Prefabs/UI/Kit/Panel
        anchor: Bottom
        position: [0, 20]
        size: [980, 1170]
        children:
          - {from: Prefabs/UI/Kit/Ribbon, text: GALLERY}
          - {from: Prefabs/UI/Kit/CloseButton}
          - from: Prefabs/UI/Kit/Box
            anchor: Stretch
            margin: [50, 110, 50, 60]
            VerticalLayout: {spacing: 16, fill: true, align: Top}
            children:
              - from: Prefabs/UI/Kit/Box
                height: 160
                HorizontalLayout: {spacing: 16}
                children:
                  - {from: Prefabs/UI/Kit/TextButton, name: Play, width: 260, text: PLAY}
                  - {from: Prefabs/UI/Kit/IconTextButton, width: 420, text: Żółć gęślą,
                     sprite: Sprites/UI/Button@Violet, icon: Sprites/UI/Icons/Video}
                  - {from: Prefabs/UI/Kit/IconButton, size: 160, sprite: Sprites/UI/Button@Orange,
                     icon: Sprites/UI/Icons/Trophy}
              - from: Prefabs/UI/Kit/Box
                height: 130
                HorizontalLayout: {spacing: 30}
                children:
                  - {from: Prefabs/UI/Kit/SmallButton, text: CLAIM, UiButton: {interactable: false}}
                  - {from: Prefabs/UI/Kit/Counter, text: "1250"}
                  - {from: Prefabs/UI/Kit/RoundButton, size: 130, icon: Sprites/UI/Icons/Settings}
                  - UiRect: {}
                    children:
                      - layer: UI
                        scale: 100
                        ParticleSystem: {sprite: Sprites/Effects/Star, loop: true, rate: 9, startSpeed: 0.6,
                                         startSize: 0.4}
              - {from: Prefabs/UI/Kit/ProgressBar, name: Bar, value: 0.6, text: 6/10}
              - from: Prefabs/UI/Kit/Body
                UiText: {fit: Height}
                text: Body text wraps, takes <color=#ffc933>colours</color> and <size=60>sizes</size>, and makes room
                  for its lines.
              - from: Prefabs/UI/Kit/Box
                GridLayout: {cell: 160, spacing: 16, fit: Height}
                children:
                  - {UiRect: {}, UiImage: {sprite: Sprites/UI/Coin, fill: Clockwise, fillAmount: 0.7}}
                  - {UiRect: {}, UiImage: {sprite: Sprites/UI/Star, fill: Up, fillAmount: 0.55}}
                  - {UiRect: {}, UiImage: {sprite: Sprites/Worlds/Wall1, mode: Tiled, pixelSize: 0.4}}
                  - {UiRect: {}, UiImage: {sprite: Sprites/UI/Hand, mode: KeepAspect}, CanvasGroup: {alpha: 0.5}}
                  - {name: View, UiRect: {}, UiRawImage: {camera: Studio}}
              - from: Prefabs/UI/Kit/ScrollList
                anchor: Center
                height: 270
                padding: 0
                items:
                  - {UiRect: {height: 180}, UiImage: {sprite: Sprites/UI/Card@Cream}}
                  - {name: CutOff, UiRect: {height: 400}, UiImage: {color: "#ff8a3d"}}
)";

class GalleryTest : public EngineTest {
protected:
    // The screen size goes into the options before Restart, so that the restarted engine comes up
    // with it. The game is installed after that, into the runtime that the test goes on to use.
    GalleryTest() {
        options.device.screen = {810, 1440};
        Restart();
        game::InstallGame(*runtime);
    }

    /// The colour at a point of a named rectangle, given in shares of it from its bottom left.
    std::string ColorIn(std::string_view name, Vec2 share) const {
        // ScreenRect counts from the bottom of the screen. For a rectangle from (100, 200) with
        // size (200, 100), the share (0.5, 0.25) gives the point (200, 225); fractions are cut off
        // in the conversion to whole pixels.
        const Rect area = Named(name).Get<UiRect>().ScreenRect();
        const glm::ivec2 point = area.min + area.Size() * share;
        // Rows of the picture count from the top, so the height is turned over: in a picture 1440
        // pixels high, point 225 is read from row 1440 - 1 - 225 = 1214. Alpha is left out of the
        // result.
        const auto [red, green, blue, alpha] = picture.At(point.x, picture.size.y - 1 - point.y);
        return fmt::format("#{:02x}{:02x}{:02x}", red, green, blue);
    }

    // Empty until the test body fills it with CaptureScreen; ColorIn reads only from here, not
    // from the live screen.
    Bitmap picture;
};

// Set VORLAK_GALLERY to the path of a PNG file to see it.
TEST_F(GalleryTest, EveryKindOfRendererAndWidgetIsDrawn) {
    Spawn(GALLERY);
    for (int frame = 0; frame < 60; ++frame) {
        // The comet has to move for its trail to have a length. Its heading turns from 60 to -58
        // in steps of 2 while it covers 0.08 units a frame, which bends the trail into an arc
        // about 4.8 units long.
        Named("Comet").Translate(Direction(static_cast<float>(60 - 2 * frame)) * 0.08F);
        RunFrames();
    }
    picture = CaptureScreen();
    if (const char* file = std::getenv("VORLAK_GALLERY")) picture.SavePng(file);

    EXPECT_EQ(ColorIn("Play", {0.5, 0.25}), "#3ecf6a");
    // The bar's value is 0.6, so the first point lies in the filled part and the second beyond its
    // end. Comparing the two with each other keeps the check free of the exact colours in the
    // prefab.
    EXPECT_NE(ColorIn("Bar", {0.3, 0.5}), ColorIn("Bar", {0.8, 0.5}));
    // A point near the top left corner of the view, away from the figure in the middle, shows the
    // plain background of the Studio camera. It matches only if that camera's texture reached the
    // widget.
    EXPECT_EQ(ColorIn("View", {0.05, 0.95}), "#35c9f0");
    // The list is 270 high and its first item takes 180, so at most 90 of the 400 of CutOff can
    // show, which is the part above the share 0.775. The point at 0.95 is therefore visible, and
    // the one at 0.75 has to be clipped by the list.
    EXPECT_EQ(ColorIn("CutOff", {0.5, 0.95}), "#ff8a3d");
    EXPECT_NE(ColorIn("CutOff", {0.5, 0.75}), "#ff8a3d");
}

}  // namespace
}  // namespace test
