/*
 * Drives the interface with a simulated finger and wheel and checks what was pressed, entered or
 * scrolled. Buttons made by Button write their own name into one diary shared by the whole scene,
 * so a test sees which handlers ran and in what order. Notes hands over the entries and empties
 * the diary, so each call covers only what happened since the one before. Positions given to the
 * finger are pixels, while scroll offsets are canvas units, two to a pixel.
 */
#include "engine/ui/ui_test.hpp"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Diary final : Component {
    static void Describe(Schema<Diary>& schema) { schema.Operation("Note", &Diary::Note); }
    void Note(std::string entry) { entries->push_back(std::move(entry)); }

    // Static, so the entries outlive a Diary whose handler destroys its own screen.
    static inline PerRun<std::vector<std::string>> entries;
};

class PointerTest : public UiTest {
protected:
    static constexpr Vec2 MIDDLE{270, 480};

    // Diary has to be registered before a scene text names it.
    PointerTest() { Register<Diary>(); }

    static std::string Button(std::string_view name, std::string_view rect = "size: 200") {
        return fmt::format("{{name: {0}, UiRect: {{{1}}}, Diary: {{}}, UiButton: {{onClick: [Note: {0}]}}}}", name,
                           rect);
    }
    static std::vector<std::string> Notes() { return std::exchange(*Diary::entries, {}); }

    /// A view 1000 high over ten buttons of 300.
    ScrollView& List() {
        // Ten rows make 3000 units behind a view of 1000, so the content can travel 2000.
        std::string rows;
        for (int i = 0; i < 10; ++i) rows += Button(fmt::format("Row{}", i), "height: 300") + ",";
        Screen(fmt::format(R"(
  - name: List
    UiRect: {{size: 1000}}
    UiMask: {{}}
    ScrollView: {{content: Rows}}
    children:
      - {{name: Rows, UiRect: {{anchor: StretchTop}}, VerticalLayout: {{fill: true, fit: Height}}, children: [{}]}})",
                           rows));
        RunFrames();
        return Named("List").Get<ScrollView>();
    }
};

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Screen("\n  - " + Button("Play"));
    const auto& button = Named("Play").Get<UiButton>();

    Point(Kind::PointerDown, MIDDLE);
    EXPECT_TRUE(IsPointerOverUi());
    EXPECT_LT(button.Squeeze(), 1);
    Lift();
    EXPECT_THAT(Notes(), ElementsAre("Play"));

    Point(Kind::PointerDown, MIDDLE);
    // The button spans x 220 to 320, so the finger ends well outside it at 470. Where the press
    // began is remembered apart from where the finger is now. The next press goes the other way,
    // from outside onto the button, and must not click either.
    Slide({200, 0});
    Lift();
    EXPECT_FALSE(IsPointerOverUi());
    EXPECT_TRUE(PressBeganOverUi());
    EXPECT_EQ(button.Squeeze(), 1);

    Point(Kind::PointerDown, {470, 480});
    Slide({-200, 0});
    Lift();
    EXPECT_FALSE(PressBeganOverUi());
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(PointerTest, WhatCoversAButtonDecidesWhetherItCanBePressed) {
    struct Case {
        const char* cover;
        int order;
        bool reachable;
    };
    Screen("\n  - " + Button("Play"), 5);
    // The button's canvas has order 5. At an equal order the later cover wins, and a nested canvas
    // counts with its own order, so 6 covers the button although its screen has 4. A button that
    // can't be used still stops the finger. The flag doubles as the expected count, 0 or 1.
    for (const Case& it : std::vector<Case>{
             {"UiImage: {}", 9, true},
             {"UiImage: {blocksPointer: true}", 5, false},
             {"UiImage: {blocksPointer: true}", 4, true},
             {"UiImage: {blocksPointer: true}, Canvas: {sortingOrder: 6}", 4, false},
             {"UiImage: {blocksPointer: true}, Canvas: {enabled: false}", 9, true},
             {"UiImage: {blocksPointer: true}, CanvasGroup: {blocksPointer: false}", 9, true},
             {"UiImage: {blocksPointer: true}, scale: 0", 9, true},
             {"UiButton: {interactable: false}", 9, false},
             {"UiButton: {}, CanvasGroup: {interactable: false}", 9, false},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", it.cover, it.order));
        SceneObject& cover = Screen(fmt::format("\n  - {{UiRect: {{anchor: Stretch}}, {}}}", it.cover), it.order);
        Tap(MIDDLE);
        EXPECT_EQ(Notes().size(), it.reachable);
        EXPECT_EQ(PressableButtons().size(), it.reachable);
        cover.Destroy();
        RunFrames();
    }
}

TEST_F(PointerTest, AButtonIsLiftedAboveAShadeByACanvasOfItsOwn) {
    Screen("\n  - " + Button("Play"));
    Screen("\n  - {UiRect: {anchor: Stretch}, UiImage: {blocksPointer: true}}", 10);
    auto& lift = Named("Play").Add<Canvas>();
    lift.SetSortingOrder(11);
    Tap(MIDDLE);
    EXPECT_THAT(Notes(), ElementsAre("Play"));

    // Without its own canvas the button falls back under the shade, and must keep its size of 200
    // rather than be laid out anew.
    lift.Remove();
    RunFrames();
    Tap(MIDDLE);
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_THAT(RectOf("Play").Size(), IsAt(200, 200));
}

TEST_F(PointerTest, HandlersHearTheFingerAndMayDestroyTheirScreen) {
    const Ref<SceneObject> screen = Screen(R"(
  - UiRect: {size: 200}
    Diary: {}
    PointerEvents: {onEnter: [Note: enter], onDown: [Note: down], onUp: [Note: up], onExit: [Note: exit, /.Destroy]})");
    // Lifting the finger also ends the hover, so exit comes after up. Its second handler destroys
    // the screen, which clears the Ref.
    Tap(MIDDLE);
    EXPECT_THAT(Notes(), ElementsAre("enter", "down", "up", "exit"));
    EXPECT_FALSE(screen);
}

TEST_F(PointerTest, TheListedButtonsAreThoseThatShowThroughTheMask) {
    List();
    const std::vector<PressableButton> buttons = PressableButtons();
    // Row3 shows only its top 100 units of 300 and its center is cut off, so the listed pixel must
    // lie in the visible part. The center of Row4 is on the display but below the mask, and a tap
    // there reaches nothing.
    for (const PressableButton& button : buttons) Tap(button.pixel);
    Tap(CenterOf("Row4"));
    EXPECT_THAT(Notes(), ElementsAre("Row0", "Row1", "Row2", "Row3"));
    EXPECT_THAT(buttons.at(0).operations, ElementsAre("Note"));
}

TEST_F(PointerTest, DraggingAListCancelsThePressAndItGlidesOnUntilCaught) {
    const ScrollView& view = List();
    Point(Kind::PointerDown, MIDDLE);
    Slide({0, 100});
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 200, 0.01);
    Lift();
    RunFor(0.2);
    const float caughtAt = view.Content().AnchoredPosition().y;
    EXPECT_GT(caughtAt, 300);

    // This tap only stops the glide: it must not count as a click on the row under it.
    Tap(MIDDLE);
    RunFor(1);
    EXPECT_NEAR(view.Content().AnchoredPosition().y, caughtAt, 0.01);
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(PointerTest, AListGivesWayAtItsEndsAndSpringsBack) {
    ScrollView& view = List();
    float highest = 0;
    view.onValueChanged.Subscribe(&view, [&](float position) { highest = std::max(highest, position); });

    Point(Kind::PointerDown, MIDDLE);
    Slide({0, -200});
    // 1 is the top of the list and 0 its end. Followed in full, 200 pixels would be 400 units of
    // 2000 and give 1.2; past the end the content yields only in part.
    EXPECT_THAT(view.VerticalPosition(), testing::AllOf(testing::Gt(1.05), testing::Lt(1.15)));
    Lift();
    RunFor(1.5);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);

    // The drag has already pushed this above 1, so it is reset to measure the wheel alone.
    highest = 0;
    runtime->Inputs().Push({.kind = Kind::Wheel, .wheel = 1});
    RunFor(1.5);
    EXPECT_GT(highest, 1);

    runtime->Inputs().Push({.kind = Kind::Wheel, .wheel = -20});
    RunFor(3);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-5);
}

TEST_F(PointerTest, ADragCarriesOnAfterTheContentWasMovedUnderIt) {
    ScrollView& view = List();
    Point(Kind::PointerDown, MIDDLE);
    Slide({0, 100});
    view.Content().SetAnchoredY(1000);
    // The drag goes on from the new place: 1000 plus 50 pixels at two units each is 1100, without
    // the first 100 pixels.
    view.RestartDrag();
    Slide({0, 50});
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 1100, 0.01);
}

}  // namespace
}  // namespace test
