/*
 * Checks where rectangles land and how the layout components size them, by spawning small scenes
 * from text and comparing numbers. Two spaces meet here: ScreenRect, Position and CenterOf give
 * display pixels with the origin at the bottom left, while Size, AnchoredPosition and the scene
 * text use canvas units. Some checks read right after a change, without a frame between, and so
 * require the values to be current at once; others run frames first.
 */
#include "engine/ui/ui_test.hpp"

namespace test {
namespace {

using namespace engine;
using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceRectanglesBeforeAnyFrame) {
    struct Case {
        const char* rect;
        Rect pixels;
    };
    // Margins run left, top, right, bottom: [20, 40, 60, 80] leaves 10, 20, 30 and 40 pixels on a
    // display of 540 x 960, hence (10, 40) to (510, 940). The pivot follows the anchor unless it
    // is given, so the BottomRight case with pivot 0.5 hangs half outside the corner.
    for (const Case& it : std::vector<Case>{
             {"size: [200, 100]", {{220, 455}, {320, 505}}},
             {"anchor: TopLeft, position: [40, -40], size: 140", {{20, 870}, {90, 940}}},
             {"anchor: BottomRight, pivot: 0.5, size: 100", {{515, -25}, {565, 25}}},
             {"anchor: Stretch, margin: [20, 40, 60, 80]", {{10, 40}, {510, 940}}},
             {"anchor: StretchTop, height: 200, margin: [40, 0], position: [0, -20]", {{20, 850}, {520, 950}}},
         }) {
        SCOPED_TRACE(it.rect);
        const SceneObject& screen = Screen(fmt::format("\n  - UiRect: {{{}}}", it.rect));
        const Rect actual = screen.Children()[0]->Get<UiRect>().ScreenRect();
        EXPECT_THAT(actual.min, IsAt(it.pixels.min.x, it.pixels.min.y));
        EXPECT_THAT(actual.max, IsAt(it.pixels.max.x, it.pixels.max.y));
    }
}

/// Reads a size in a hook that runs ahead of every rectangle's own.
struct EarlyReader final : Component {
    static void Describe(Schema<EarlyReader>& schema) { schema.Field("target", &EarlyReader::target); }
    void OnCreated() override { seen = target->Size(); }

    Ref<UiRect> target;
    Vec2 seen{};
};

// The height is 5 + 100 + 10 + 50 + 5 = 170: the inactive third child adds neither its height nor
// another spacing.
TEST_F(LayoutTest, ACreationHookReadsLaidOutSizesEvenOnAHiddenCanvas) {
    Register<EarlyReader>();
    const SceneObject& screen = Spawn(R"(
EarlyReader: {target: Column}
UiRect: {}
Canvas: {enabled: false}
CanvasScaler: {}
children:
  - name: Column
    UiRect: {anchor: StretchTop}
    VerticalLayout: {spacing: 10, padding: 5, fit: Height}
    children: [{UiRect: {height: 100}}, {UiRect: {height: 50}}, {UiRect: {}, active: false}]
)");
    EXPECT_THAT(screen.Get<EarlyReader>().seen, IsAt(1080, 170));
}

TEST_F(LayoutTest, TheScalerAndTheSafeAreaFollowALongNotchedDisplay) {
    options.device.screen = {540, 1200};
    options.device.notch = true;
    Restart();
    const SceneObject& screen = Screen("\n  - {name: Safe, UiRect: {anchor: Stretch}, SafeArea: {}}");
    // The width decides the scale at first: 540 / 1080 = 0.5, so 1200 pixels are 2400 units. With
    // a match of 1 the height decides: 1200 / 1920 = 0.625, and 540 / 0.625 = 864.
    EXPECT_THAT(screen.Get<UiRect>().Size(), IsAt(1080, 2400));

    screen.Get<CanvasScaler>().SetMatch(1);
    EXPECT_THAT(screen.Get<UiRect>().Size(), IsAt(864, 1920));
    EXPECT_LT(SafeArea::OnScreen().max.y, 1200);
    EXPECT_THAT(RectOf("Safe").ScreenRect().max, IsAt(540, SafeArea::OnScreen().max.y));
}

TEST_F(LayoutTest, ScreensEndAboveACoveredStripWhileItShows) {
    SceneObject& banner = Spawn(R"(
UiRect: {}
Canvas: {sortingOrder: 100, wholeDisplay: true}
CanvasScaler: {}
children: [{name: Strip, UiRect: {anchor: StretchBottom, height: 220}, CoveredStrip: {}}]
)");
    const SceneObject& screen = Screen("\n  - {name: Body, UiRect: {anchor: Stretch}}");
    RunFrames();
    EXPECT_THAT(RectOf("Strip").ScreenRect().min, IsAt(0, 0));
    EXPECT_THAT(RectOf("Body").ScreenRect().min, IsAt(0, 110));
    EXPECT_THAT(RectOf("Body").ScreenRect().max, IsAt(540, 960));
    // The strip of 220 units takes 110 pixels, which leaves 850 pixels, or 1700 units. The scale
    // stays as it was, so the width is still 1080.
    EXPECT_THAT(screen.Get<UiRect>().Size(), IsAt(1080, 1700));

    banner.SetActive(false);
    RunFrames();
    EXPECT_THAT(RectOf("Body").ScreenRect().min, IsAt(0, 0));
}

TEST_F(LayoutTest, ARectangleAndItsObjectMoveAsOne) {
    Screen(R"(
  - name: Panel
    UiRect: {size: 400}
    children: [{name: Pin, UiRect: {anchor: TopRight, size: 20}}]
  - {name: Other, UiRect: {anchor: BottomLeft, size: 200}})");
    UiRect& pin = RectOf("Pin");

    // The panel's top right corner is at (370, 580), so this puts the pin 100 pixels, or 200
    // units, in from it on both axes. Widening the panel to 600 moves that corner 50 pixels right
    // and the pin goes along, its anchored position unchanged.
    pin.Object().SetPosition({270, 480});
    RectOf("Panel").SetWidth(600);
    EXPECT_THAT(pin.Object().Position(), IsAt(320, 480));
    EXPECT_THAT(pin.AnchoredPosition(), IsAt(-200, -200));

    // Keeping the local pose keeps the offset of -200 units, now taken from the corner of Other at
    // (100, 100), which gives (0, 0). The plain SetParent below keeps the place on the display
    // instead.
    pin.Object().SetParent(&Named("Other"), Keep::LocalPose);
    RunFrames();
    EXPECT_THAT(pin.Object().Position(), IsAt(0, 0));

    pin.Object().SetParent(&Named("Panel"));
    RunFrames();
    EXPECT_THAT(pin.Object().Position(), IsAt(0, 0));

    // The top edge goes to 100 units below the anchor at the display's middle, and the bottom edge
    // stays 200 below it, so the height becomes 100.
    RectOf("Panel").SetTopOffset(-100);
    EXPECT_THAT(RectOf("Panel").ScreenRect().min, IsAt(120, 380));
    EXPECT_THAT(RectOf("Panel").Size(), IsAt(600, 100));
}

TEST_F(LayoutTest, NestedLayoutsGrowAndShrinkWithTheirItemsAtOnce) {
    Screen(R"(
  - name: List
    UiRect: {anchor: Top, width: 340}
    VerticalLayout: {fill: true, fit: Height}
    children:
      - {name: Grid, UiRect: {}, GridLayout: {cell: 100, spacing: 20, fit: Height}}
      - {name: Footer, UiRect: {height: 60}})");
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&Spawn("UiRect: {}", {.parent = &Named("Grid")}));
    RectOf("List").RebuildLayout();
    // A width of 340 holds three cells of 100 with two gaps of 20. Four cells need two rows, 220
    // high, and the footer's 60 makes 280.
    EXPECT_THAT(RectOf("List").Size(), IsAt(340, 280));
    EXPECT_THAT(cells[2]->Position(), IsAt(330, 935));
    EXPECT_THAT(cells[3]->Position(), IsAt(210, 875));
    EXPECT_THAT(CenterOf("Footer"), IsAt(270, 835));

    cells[0]->Destroy();
    RectOf("List").RebuildLayout();
    EXPECT_THAT(CenterOf("Footer"), IsAt(270, 895));
}

TEST_F(LayoutTest, AnItemCanSlideOutOfItsColumnWhileTheRestCloseUp) {
    Screen(R"(
  - UiRect: {anchor: Top}
    VerticalLayout: {fit: Both}
    children: [{name: First, UiRect: {size: 200}}, {name: Second, UiRect: {size: 200}}])");
    // The column leaves the x set by hand alone, 250 pixels right of its middle, but still stacks
    // by height: Second now starts 100 units down instead of 200.
    RectOf("First").SetAnchoredX(500);
    RectOf("First").SetHeight(100);
    RunFrames();
    EXPECT_THAT(CenterOf("First"), IsAt(520, 935));
    EXPECT_THAT(CenterOf("Second"), IsAt(270, 860));
}

TEST_F(LayoutTest, TextsAndImagesLendTheirSizesToARow) {
    Screen(R"(
  - name: Row
    UiRect: {}
    HorizontalLayout: {spacing: 10, fit: Width}
    children:
      - {name: Coin, UiRect: {}, UiImage: {sprite: Sprites/UI/Coin}}
      - {name: Price, UiRect: {}, UiText: {text: "5", fit: Width}})");
    const float narrow = RectOf("Price").Width();
    Named("Price").Get<UiText>().SetText("5000");
    // The text's own width is read with no frame after SetText; the row around it is read after
    // RunFrames.
    EXPECT_GT(RectOf("Price").Width(), 3 * narrow);
    RunFrames();
    EXPECT_NEAR(RectOf("Row").Width(), 128 + 10 + RectOf("Price").Width(), 0.01);
}

TEST_F(LayoutTest, AWidgetWithoutARectangleIsRefused) {
    EXPECT_THAT([&] { Spawn("name: Bare\nUiButton: {}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("needs a UiRect")));
}

}  // namespace
}  // namespace test
