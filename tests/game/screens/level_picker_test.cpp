/*
 * Drives the level picker inside the running menu and reads back what a player would see.
 * Commands, taps, drags and wheel events go in, and the helpers then look the scene up afresh, so
 * an expectation sees the state after the last wait. Sections are recycled as the list scrolls,
 * which is why the tests compare world numbers and tile counts rather than objects. World sizes
 * have to be set before the menu starts, since the catalogues are written then.
 */
#include "game/screens/level_picker.hpp"

#include "engine/scene/input.hpp"
#include "game/foundation/globals.hpp"
#include "menu_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class LevelPickerTest : public MenuTest {
protected:
    void OpenPicker() { Do("tap Levels; wait 0.6"); }

    // Use the pointers before the list scrolls again, as a section may by then show another world.
    static std::vector<UI_LevelSection*> Sections() {
        return Named("LevelPicker").FindAllInChildren<UI_LevelSection>();
    }

    static std::vector<int> Worlds() {
        std::vector<int> worlds;
        for (const UI_LevelSection* section : Sections()) worlds.push_back(section->WorldId());
        return worlds;
    }

    /// The height on the screen of each listed world's top edge.
    static std::map<int, float> Tops() {
        std::map<int, float> tops;
        for (const UI_LevelSection* section : Sections())
            tops[section->WorldId()] = section->GetRect().ScreenRect().max.y;
        return tops;
    }

    std::optional<Vec2> PixelOfLevel(int level) {
        for (const PressableButton& button : driver->Buttons()) {
            // A locked level has no pressable button, so it comes back as nullopt. The name test
            // keeps out other buttons whose text is the same number.
            if (button.name.ends_with("Tile") && button.text == std::to_string(level)) return button.pixel;
        }
        return std::nullopt;
    }

    void TurnWheel(float notches, int times) {
        for (int i = 0; i < times; ++i) {
            driver->App().Runtime().Inputs().Push(
                {.kind = platform::InputEvent::Kind::Wheel, .position = {270, 400}, .wheel = notches});
            Do("wait 0.15");
        }
        Do("wait 2");
    }

    static bool AnnouncesMoreLevels() { return FindObjectNamed("MoreLevelsSoon") != nullptr; }
};

TEST_F(LevelPickerTest, OpensOnTheWorldThatThePlayerHasReached) {
    struct Case {
        int levelsWon;
        std::vector<int> worlds;
        bool atTheEnd;
    };
    // With twelve levels to a world, 12 wins lead to level 13, the first of world 2, and the list
    // starts there. 40 wins lead to level 41 in world 4, yet with five worlds the last three are
    // 3, 4 and 5.
    for (const auto& [levelsWon, worlds, atTheEnd] :
         {Case{0, {1, 2, 3}, false}, {12, {2, 3, 4}, false}, {40, {3, 4, 5}, false}, {48, {3, 4, 5}, true}}) {
        SCOPED_TRACE(levelsWon);
        StartWithStars(levelsWon * 3);
        OpenPicker();
        EXPECT_EQ(Worlds(), worlds);
        EXPECT_EQ(AnnouncesMoreLevels(), atTheEnd);
        EXPECT_TRUE(PixelOfLevel(levelsWon + 1));
        EXPECT_FALSE(PixelOfLevel(levelsWon + 2));
    }
}

TEST_F(LevelPickerTest, TheListStaysUnderTheFingerWhileSectionsAreRecycled) {
    standardWorlds = {12, 6, 12, 16, 12, 8};
    StartMenu();
    OpenPicker();

    // Long, slow strokes. In every frame, each world that is still listed must have moved just as the finger did.
    constexpr float STEP = 10;
    const auto scrollUntil = [this](float direction, int world) {
        // At most ten strokes, so the test ends even if the world does not show up.
        for (int stroke = 0; stroke < 10 && !Tops().contains(world); ++stroke) {
            Vec2 finger{270, 530 + direction * 400};
            driver->Press(finger);
            for (int frame = 0; frame < 80 && !Tops().contains(world); ++frame) {
                const std::map<int, float> before = Tops();
                // The finger's y counts down the screen and ScreenRect's counts up. On the way to
                // later worlds the finger's y drops from 930 by 10 a frame while the tops grow by
                // 10.
                finger.y -= direction * STEP;
                driver->MoveTo(finger);
                for (const auto& [id, top] : Tops()) {
                    // The first frames only start the drag, and an overscroll gives way by half.
                    if (frame <= 3 || !before.contains(id)) continue;
                    // Half a step of tolerance lets an overscrolled frame pass, with 5 instead of
                    // 10. A failure leaves the lambda, not the test.
                    ASSERT_NEAR(top - before.at(id), direction * STEP, STEP / 2);
                }
            }
            Do("wait 0.4");
            driver->Release(finger);
        }
    };

    scrollUntil(1, 6);
    EXPECT_THAT(Worlds(), ElementsAre(4, 5, 6));
    std::vector<std::size_t> tiles;
    for (const UI_LevelSection* section : Sections())
        tiles.push_back(section->Object().FindAllInChildren<UI_LevelTile>().size());
    EXPECT_THAT(tiles, ElementsAre(16, 12, 8));

    scrollUntil(-1, 1);
    EXPECT_THAT(Worlds(), ElementsAre(1, 2, 3));
    // 12 + 6 + 12 tiles: none of the 36 that worlds 4 to 6 needed may be left over.
    EXPECT_EQ(driver->Count("UI_LevelTile"), 30);
}

TEST_F(LevelPickerTest, TheWheelReachesBothEndsHoweverSmallTheWorlds) {
    Set("device.screen=540x1260");
    for (const int size : {12, 1}) {
        SCOPED_TRACE(size);
        standardWorlds.assign(5, size);
        StartMenu();
        OpenPicker();
        EXPECT_THAT(Worlds(), ElementsAre(1, 2, 3));

        TurnWheel(-1, 30);
        EXPECT_THAT(Worlds(), ElementsAre(3, 4, 5));
        EXPECT_TRUE(AnnouncesMoreLevels());

        TurnWheel(1, 30);
        EXPECT_THAT(Worlds(), ElementsAre(1, 2, 3));
        EXPECT_FALSE(AnnouncesMoreLevels());
        EXPECT_TRUE(PixelOfLevel(1));
    }
}

TEST_F(LevelPickerTest, OnlyATapOnAnOpenTileStartsItsLevelAndBackReturnsToThePicker) {
    StartWithStars(3);
    OpenPicker();
    const Vec2 second = PixelOfLevel(2).value();
    // Level 3 is locked and so has no pixel to ask for; its place is one tile spacing past level 2
    // in the same row.
    const Vec2 third = second + (second - PixelOfLevel(1).value());
    driver->Tap(third);
    // The handler is called directly, so the lock must hold there as well and not just in the
    // button.
    FindAllInScene<UI_LevelTile>().at(2)->OnLevelPressed();
    // A drag that begins on an open tile must not count as a tap.
    driver->Drag(second, second + Vec2(0, 60));
    EXPECT_EQ(Do("wait 2; state")["scene"].Or(""), "MainMenu");

    driver->Tap(second);
    WaitForScene("GameRoom");
    EXPECT_EQ(Do("wait 2; state")["level"].Or(0), 2);

    Do("level Standard 2; tap OnBackToMainMenu");
    WaitForScene("MainMenu");
    Do("wait 0.6");
    EXPECT_TRUE(PixelOfLevel(2));
    Do("back; wait 0.4");
    EXPECT_EQ(driver->Count("UI_LevelPicker"), 0);
}

TEST_F(LevelPickerTest, TilesShowTheirKindAndStarsAndTheDebugSwitchOpensThemAll) {
    StartWithStars(5);
    Globals::instance()->unlockAll = true;
    OpenPicker();
    const std::vector<UI_LevelTile*> tiles = FindAllInScene<UI_LevelTile>();
    // Five stars are three in level 1 and two in level 2; level 6 is a goal level, as every sixth
    // is.
    for (const auto& [level, sprite] :
         {std::pair{1, "LevelTile3"}, {2, "LevelTile2"}, {5, "LevelTile0"}, {6, "GoalTile0"}}) {
        EXPECT_THAT(tiles.at(level - 1)->Object().FindInChildren<UiImage>()->sprite.Path(), testing::HasSubstr(sprite));
    }
    // Without the switch, two won levels would leave nothing open beyond level 3.
    EXPECT_TRUE(PixelOfLevel(12));
}

}  // namespace
}  // namespace game
