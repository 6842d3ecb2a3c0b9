/*
 * Draws small scenes and looks at single pixels of the result, and counts how often drawings had
 * to be turned into pixels. The fixture sets up a camera and two plain sprites; a test spawns
 * objects, calls Look to run a frame and capture the screen, and then reads colours with At in
 * world units or with OnScreen in pixels. Those two read the last capture, so a change shows only
 * after another Look. Other tests take the statistics of DrawFrame, where the order of loading,
 * running and drawing decides what is counted.
 */
#include "support/drawing_test.hpp"

#include "engine/formats/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

using test::Shows;

constexpr const char* RED = "#ff0000";
constexpr const char* GREEN = "#00ff00";
constexpr const char* BLUE = "#0000ff";
constexpr const char* WHITE = "#ffffff";
constexpr const char* BLACK = "#000000";

/// An overlay that draws whatever the test says.
struct Sketch final : Overlay {
    Sketch(int order, std::function<void(DrawList&)> draw) : order(order), draw(std::move(draw)) {}

    int OverlayOrder() const override { return order; }
    void DrawOverlay(DrawList& list) override { draw(list); }

    int order;
    std::function<void(DrawList&)> draw;
};

/// A camera on black, with 50 pixels to the unit.
class Drawing : public test::DrawingTest {
protected:
    Drawing() {
        // The size is half the height in units: 960 pixels over 19.2 units give 50 to the unit.
        Spawn("Camera: {orthographicSize: 9.6}");
        ProvideDrawing("Art/Square", R"(width="100" height="100")",
                       R"(<rect width="100" height="100" fill="#ffffff"/>)");
        // Red on the left and green on the right, with its pivot at the bottom left.
        ProvideDrawing(
            "Art/Flag", R"(width="200" height="100" data-pivot="0 100")",
            R"(<rect width="100" height="100" fill="#ff0000"/><rect x="100" width="100" height="100" fill="#00ff00"/>)");
    }

    void Look() {
        RunFrames();
        screen = CaptureScreen();
    }
    // Screen points count y from the bottom and the bitmap counts its rows from the top.
    Pixel OnScreen(glm::ivec2 point) const { return screen.At(point.x, screen.size.y - 1 - point.y); }
    Pixel At(float x, float y) const { return OnScreen(Camera::Main()->WorldToScreen({x, y})); }

    Bitmap screen;
};

TEST_F(Drawing, SpritesFollowPivotMirrorTintAndPalettes) {
    // Swap has to replace both colours at once: one after the other, red would become green and
    // then red again. In Rest the star stands for the colours not listed, and none leaves a hole.
    Provide("Art/palettes",
            R"({Swap: {"#ff0000": "#00ff00", "#00ff00": "#ff0000"}, Rest: {"#ff0000": none, "*": "#0000ff"}})");
    Spawn(R"(children:
      - {SpriteRenderer: {sprite: Art/Flag}}
      - {at: [0, 2], mirrored: true, SpriteRenderer: {sprite: Art/Flag}}
      - {at: [0, 4], SpriteRenderer: {sprite: Art/Flag@Swap}}
      - {at: [0, 6], SpriteRenderer: {sprite: Art/Flag@Swap@Rest}}
      - {at: [0, -3], angle: 90, SpriteRenderer: {sprite: Art/Flag, color: "#ffffff80"}})");
    Look();

    // The last point is in the green half of the turned flag: (1.5, 0.5) turned by 90 degrees is
    // (-0.5, 1.5), and the object is 3 lower. Half opaque on black, it shows half the green.
    const std::tuple<float, float, const char*> expected[] = {
        {0.5, 0.5, RED},   {1.5, 0.5, GREEN}, {0.5, -0.5, BLACK}, {-0.5, 2.5, RED},  {-1.5, 2.5, GREEN},
        {0.5, 4.5, GREEN}, {1.5, 4.5, RED},   {0.5, 6.5, BLUE},   {1.5, 6.5, BLACK}, {-0.5, -1.5, "#008000"}};
    for (const auto& [x, y, colour] : expected) EXPECT_THAT(At(x, y), Shows(colour)) << x << ", " << y;
}

TEST_F(Drawing, SortsByOrderThenDepthThenTreeAndKeepsGroupsTogether) {
    Provide("Red", R"(SpriteRenderer: {sprite: Art/Square, color: "#ff0000"})");
    Provide("Green", R"(SpriteRenderer: {sprite: Art/Square, color: "#00ff00"})");
    // At each height a red and a green square compete, and green should win: by sorting order
    // despite its depth, by a smaller z, by coming later in the tree, and as part of the later
    // group. The 9 inside the first group counts only within it. At the top, red is on a layer
    // that does not show over green here.
    Spawn(R"(children:
      - {from: Green, z: 5, SpriteRenderer: {sortingOrder: 1}}
      - {from: Red}
      - {from: Green, at: [0, 2], z: -1}
      - {from: Red, at: [0, 2]}
      - {from: Red, at: [0, 4]}
      - {from: Green, at: [0, 4]}
      - {at: [0, 6], SortingGroup: {}, children: [{from: Red, SpriteRenderer: {sortingOrder: 9}}]}
      - {at: [0, 6], SortingGroup: {}, children: [{from: Green, SpriteRenderer: {sortingOrder: 1}}, {from: Red}]}
      - {from: Green, at: [0, 8]}
      - {from: Red, at: [0, 8], layer: UI})");
    Look();
    for (const float y : {0, 2, 4, 6, 8}) EXPECT_THAT(At(0, y), Shows(GREEN)) << y;
}

TEST_F(Drawing, TilesKeepTheirBorderAndShowNoSeams) {
    ProvideDrawing(
        "Art/Wall", R"(width="97" height="97" data-border="20 20 20 20")",
        R"(<rect width="97" height="97" fill="#ff0000"/><rect x="10" y="10" width="77" height="77" fill="#00ff00"/>)");
    Spawn(R"(children:
      - {SpriteRenderer: {sprite: Art/Wall, drawMode: Tiled, size: [8, 2]}}
      - {at: [0.013, 3], SpriteRenderer: {sprite: Art/Square, drawMode: Tiled, size: [8, 2.5]}})");
    Look();
    EXPECT_THAT(At(-3.95F, 0), Shows(RED));
    EXPECT_THAT(At(0, 0.95F), Shows(RED));
    // A step of 1/50 unit is one pixel, so a seam one pixel wide cannot slip between two samples.
    for (int x = -190; x < 190; ++x) {
        ASSERT_THAT(At(x / 50.0F, 0), Shows(GREEN)) << x;
        ASSERT_THAT(At(x / 50.0F, 3), Shows(WHITE)) << x;
    }
}

TEST_F(Drawing, EdgesAreSharpWhenEnlargedAndHaveNoDarkFringe) {
    ProvideDrawing("Art/Disc", R"(width="100" height="100")", R"(<circle cx="50" cy="50" r="40" fill="#ffffff"/>)");
    Spawn("{scale: 6, SpriteRenderer: {sprite: Art/Disc}}");
    Look();
    // The edge is at 0.4 * 6 = 2.4. These points are 2 pixels inside it and 1.5 outside, so a
    // small picture that was merely stretched would be too blurred.
    EXPECT_THAT(At(2.36F, 0), Shows(WHITE));
    EXPECT_THAT(At(2.43F, 0), Shows(BLACK));

    Camera::Main()->background = Color::White();
    Spawn("{at: [0.01, 5], angle: 20, SpriteRenderer: {sprite: Art/Disc}, TextMesh: {text: Goal}}");
    Look();
    // White shapes on white leave nothing darker, unless half-covered edges mix in the black of
    // transparent pixels.
    EXPECT_GE(std::ranges::min(screen.pixels)[0], 252);
}

TEST_F(Drawing, LinesShapesAndTrailsCoverWhatTheyShould) {
    SceneObject& comet = Spawn("{at: [-4, -4], TrailRenderer: {time: 0.5, width: 0.4}}");
    Spawn(R"(children:
      - {LineRenderer: {points: [[0, 6], [3, 6], [3, 9]], width: 0.4, color: "#ff0000"}}
      - SplineShape:
          points: [[0, 0], [4, 0], [4, 4], [2.5, 1], [0, 4]]
          profile: {fill: Art/Flag, edgeWidth: 0.2, edgeColor: "#0000ff"})");
    for (int frame = 0; frame < 60; ++frame) {
        comet.Translate({0.1F, 0});
        RunFrames();
    }
    // Captured without Look, which would run one more frame and shorten the tail of the trail.
    screen = CaptureScreen();

    // The line reaches 0.2 to either side and fills its outer corner at (3.15, 5.85). The flag is
    // 2 wide and repeats, so x = 3.5 is green again, and (2.5, 2) is in the notch of the shape.
    // The comet ends at x = 2, and half a second of trail reaches back to about -1.
    const std::tuple<float, float, const char*> expected[] = {
        {1, 6.1, RED},   {1, 6.3, BLACK}, {3.15, 5.85, RED}, {0.5, 2.5, RED},   {3.5, 1.5, GREEN},
        {2.5, 2, BLACK}, {0, 2, BLUE},    {1.9, -4, WHITE},  {-0.7, -4, WHITE}, {-1.3, -4, BLACK}};
    for (const auto& [x, y, colour] : expected) EXPECT_THAT(At(x, y), Shows(colour)) << x << ", " << y;
}

TEST_F(Drawing, OverlaysAreOrderedClippedAndShowTextures) {
    // The picture shows 2 units on 100 pixels, and the flag fills its upper half. The lower half
    // stays transparent and lets the overlay behind show.
    const auto& preview = Spawn("{at: [50, 0], Camera: {orthographicSize: 1, textureSize: 100, layers: [Preview]}}");
    Spawn("{at: [49, 0], layer: Preview, SpriteRenderer: {sprite: Art/Flag}}");
    const auto video = Texture::Create({1, 1});
    video->Write(std::array<std::uint8_t, 4>{255, 255, 0, 255});

    // Created before the other sketch but with a higher order, so it must still be drawn on top.
    CreateObject("Front").Add<Sketch>(2, [&](DrawList& list) {
        list.Quad(Sprite(preview.Get<Camera>().Target()), {}, {{0, 0}, {100, 100}});
        list.PushClip({}, {{100, 0}, {150, 100}});
        // A nested clip narrows the outer one and does not replace it: of the yellow quad only x
        // from 100 to 150 and y from 0 to 50 remain.
        list.PushClip({}, {{0, 0}, {200, 50}});
        list.Quad(Sprite(video), {}, {{0, 0}, {200, 100}});
        list.PopClip();
        list.PopClip();
    });
    CreateObject("Back").Add<Sketch>(1, [](DrawList& list) {
        list.Quad(Sprite(), {}, {{0, 0}, {200, 100}}, {0, 0, 1});
    });
    Look();

    const std::tuple<int, int, const char*> expected[] = {{25, 75, RED},        {75, 75, GREEN}, {25, 25, BLUE},
                                                          {125, 25, "#ffff00"}, {125, 75, BLUE}, {175, 25, BLUE}};
    for (const auto& [x, y, colour] : expected) EXPECT_THAT(OnScreen({x, y}), Shows(colour)) << x << ", " << y;
}

TEST_F(Drawing, PicturesDecodeWithinTheSizeLimit) {
    Spawn("SpriteRenderer: {sprite: Art/Flag}");
    SaveScreenshot(dataFolder.Path() / "shot.png");
    const std::string png = *ReadWholeFile(dataFolder.Path() / "shot.png");
    EXPECT_EQ(Texture::Decode(png)->Size(), glm::ivec2(540, 960));
    // Cut-off data and an SVG give an empty result and not an exception, unlike saving into a
    // folder that does not exist.
    EXPECT_FALSE(Texture::Decode(png.substr(0, 60)));
    EXPECT_FALSE(Texture::Decode(R"(<svg width="9" height="9"></svg>)"));
    // One pixel beyond the limit can still be written but must not be read back.
    Bitmap({Bitmap::LARGEST_SIDE + 1, 1}).SavePng(dataFolder.Path() / "wide.png");
    EXPECT_FALSE(Texture::Decode(*ReadWholeFile(dataFolder.Path() / "wide.png")));
    EXPECT_THROW(SaveScreenshot(dataFolder.Path() / "missing/shot.png"), std::runtime_error);

    Resources::Current().Provide("Art/Shot.png", png);
    Spawn("{at: [0, -3], scale: 0.8, SpriteRenderer: {sprite: Art/Shot}}");
    Look();
    // In the picture the flag measures 100 by 50 pixels from the centre, which at 100 to the unit
    // and a scale of 0.8 is 0.8 by 0.4 units. Its green half is centred on (0.6, 0.2) from the
    // object.
    EXPECT_THAT(At(0.6F, -2.8F), Shows(GREEN));
}

struct Launcher final : Component {
    // Names the field for the YAML, so that a scene can say which template the launcher will
    // spawn.
    static void Describe(Schema<Launcher>& schema) { schema.Field("effect", &Launcher::effect); }
    Template<> effect;
};

TEST_F(Drawing, RasterisesWhenASceneLoadsAndNotWhileItPlays) {
    Register<Launcher>();
    Provide("Blast", R"(
      ParticleSystem: {sprite: Sprites/Effects/Puff, bursts: [{count: 20}], startSize: 4, sizeOverLife: [0, 1, 0]}
      children: [{scale: 3, SpriteRenderer: {sprite: Art/Flag}}, {TextMesh: {text: "3", style: {outline: 0.1}}}])");
    Provide("Scenes/Pitch", R"(
      Camera: {}
      Launcher: {effect: Blast}
      children: [{name: Sky, SpriteRenderer: {sprite: Sprites/Worlds/Background1}}])");
    Provide("Scenes/Empty", "Camera: {}");
    LoadScene("Pitch");
    RunFrames();
    const DrawStats first = DrawFrame();
    // The effect is not in the scene yet, only referred to by the launcher. Its drawings have to
    // be made now for the loop below to count none.
    EXPECT_GT(first.rasterised, 0);

    SceneObject& blast = FindInScene<Launcher>()->effect.Instantiate();
    for (int frame = 0; frame < 30; ++frame) {
        // The flag grows from 3 to 5.9 and is shown from the picture it already has, since a new
        // one for each size would cost time in every frame.
        blast.Children()[0]->SetLocalScale(3 + static_cast<float>(frame) / 10);
        RunFrames();
        const DrawStats stats = DrawFrame();
        ASSERT_EQ(stats.rasterised, 0) << frame;
        ASSERT_EQ(stats.drawCalls, 2);
    }
    // Once the sprite stays at its new size, it is made sharp again.
    RunFrames();
    EXPECT_EQ(DrawFrame().rasterised, 1);

    LoadScene("Pitch");
    RunFrames();
    // Loading the same scene again reuses the pictures, whereas the empty scene below lets go of
    // those it does not need.
    EXPECT_EQ(DrawFrame().rasterised, 0);
    LoadScene("Empty");
    RunFrames();
    EXPECT_LT(DrawFrame().textureBytes, first.textureBytes);
}

TEST_F(Drawing, ATextThatIsExpectedShowsLaterWithoutRasterising) {
    // Out of sight above the screen, as a banner waits to slide in.
    Spawn(R"(
      UiRect: {}
      Canvas: {}
      CanvasScaler: {}
      children:
        - {name: Banner, UiRect: {anchor: Top, position: [0, 400], size: [700, 120]},
           children: [{name: Title, UiRect: {anchor: Stretch}, UiText: {text: "Well done!", style: {outline: 0.09}}}]}
        - {name: Gone, UiRect: {}, UiText: {}})");
    auto& title = Named("Title").Get<UiText>();
    RunFrames();
    // Takes the work for the first frame out of the count, so that what follows comes from the
    // expectations.
    DrawFrame();

    // Without an argument the text expects what it shows now. The third call is for a text that is
    // destroyed before the frame runs, and the request must not outlive it in a harmful way.
    title.Expect();
    title.Expect("Hat-trick 3");
    Named("Gone").Get<UiText>().Expect("Kept nothing");
    Named("Gone").Destroy();
    RunFrames();
    EXPECT_GT(DrawFrame().rasterised, 0);

    // Changes the text, brings the banner down into view, and returns what had to be made in that
    // frame.
    const auto show = [&](std::string text) {
        title.SetText(std::move(text));
        Named("Banner").Get<UiRect>().SetAnchoredY(-200);
        RunFrames();
        return DrawFrame().rasterised;
    };
    EXPECT_EQ(show("Well done!"), 0);
    EXPECT_EQ(show("Hat-trick 3"), 0);
    // The same text at a size it was not expected at, and one that never was.
    title.style.size = 120;
    EXPECT_GT(show("Hat-trick 3"), 0);
    EXPECT_GT(show("Qu@z"), 0);
}

TEST_F(Drawing, BrokenSpritesNameTheirFileAndLine) {
    // The only width here is part of stroke-width, which must not pass for the width of the
    // drawing.
    ProvideDrawing("Art/Sizeless", R"(stroke-width="8" height="10")", "");
    Provide("Art/palettes", R"(Bad: {"#ff0000": crimson})");
    const std::pair<const char*, const char*> cases[] = {{"Art/Nothing", "there is no sprite 'Art/Nothing'"},
                                                         {"Art/Flag@Nothing", "there is no palette 'Nothing'"},
                                                         {"Art/Flag@Bad", "palettes.yaml:1: 'crimson' is not a colour"},
                                                         {"Art/Sizeless", "as its width"}};
    for (const auto& [path, problem] : cases) {
        const std::string yaml = fmt::format("name: Broken\nSpriteRenderer: {{sprite: {}}}", path);
        // One message has to give both places: the line of the template that uses the sprite, and
        // what is wrong with the sprite itself.
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                              testing::HasSubstr(".yaml:2"), testing::HasSubstr(problem))));
    }
}

TEST_F(Drawing, AnAtlasFindsSpritesByNameWithItsPalette) {
    // The atlas gathers whole folders. The palette after the first applies to the sprites found
    // there: it becomes part of their path but not of their name.
    Provide("Kit", "[Sprites/Player@Stripes, Sprites/Balls]");
    const Asset<SpriteAtlas> kit = LoadAsset<SpriteAtlas>("Kit");
    EXPECT_EQ(kit->GetSprite("Torso").Path(), "Sprites/Player/Torso@Stripes");
    EXPECT_EQ(kit->GetSprite("Torso").Name(), "Torso");
    EXPECT_EQ(kit->GetSprite("Classic"), Sprite::Load("Sprites/Balls/Classic"));
    // An unknown name gives an empty sprite and does not throw.
    EXPECT_FALSE(kit->GetSprite("Tail"));
}

TEST_F(Drawing, EveryDrawingOfTheGameLoads) {
    // Goes through the folder as it is, so a new drawing is covered without being listed here, and
    // the message names the one that fails.
    for (const std::string& path : Resources::Current().List("Sprites", ".svg"))
        EXPECT_NO_THROW(Sprite::Load(path)) << path;
    DrawFrame();
}

}  // namespace
}  // namespace engine
