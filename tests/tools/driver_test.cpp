/*
 * Sends text commands to the driver and checks what reaches a small scene. A component in that
 * scene writes the input and the life-cycle calls it gets into one shared list, and the tests
 * compare that list, the driver's replies or a screenshot with what they expect. The fixture opens
 * the scene before each test, and a test may open it again for a fresh start.
 */
#include "engine/formats/files.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "platform/device.hpp"
#include "support/game_test.hpp"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

// Global, because the scene loader makes the component and the tests hold no pointer to it.
std::vector<std::string> heard;

/// Notes all that reaches it.
class Witness final : public Component {
public:
    static void Describe(Schema<Witness>& schema) { schema.Operation("OnPlay", &Witness::OnPlay); }

private:
    void OnPlay() { heard.emplace_back("play"); }
    void OnFrame() override {
        const InputState& input = Input();
        if (input.pressed) heard.push_back(fmt::format("down {} {}", input.pointer.x, input.pointer.y));
        if (input.released) heard.push_back(fmt::format("up {} {}", input.pointer.x, input.pointer.y));
        if (input.back) heard.emplace_back("back");
    }
    void OnPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    void OnDestroyed() override { heard.emplace_back("end"); }
};

class DriverTest : public GameTest {
protected:
    DriverTest() { OpenScene(); }

    void OpenScene() {
        Launch();
        // Must come before the scene is loaded, since the scene names this type.
        Register<Witness>();
        Provide("Scenes/Test", R"(
children:
  - {name: Witness, Witness: {}, Camera: {background: "#ff0000"}}
  - UiRect: {}
    Canvas: {}
    children:
      - name: Play now
        UiRect: {position: [100, 200], size: [150, 50]}
        UiButton: {onClick: [Witness.OnPlay]}
        children: [{UiRect: {}, UiText: {text: Go}}]
      - {name: Locked, UiRect: {size: [300, 100]}, UiButton: {interactable: false}}
)");
        LoadScene("Test");
        RunFrames();
        // Drops what launching and loading have noted, so a test sees its own events only.
        heard.clear();
    }
};

TEST_F(DriverTest, GesturesArriveAsRealInputAndClosingPausesFirst) {
    // Commands count y from the top and the component from the bottom: on a height of 960, 60
    // arrives as 900 and 960 as 0. The second "pause" comes from closing.
    Do("tap 10 60; drag 0 0 30.5 960; back; pause; wait 1; resume");
    Close();
    EXPECT_THAT(heard, ElementsAre("down 10 900", "up 10 900", "down 0 960", "up 30.5 0", "back", "pause", "resume",
                                   "pause", "end"));
}

TEST_F(DriverTest, ListsButtonsAndTapsThemByNameOperationOrPixel) {
    // The place is the button's middle, so y is 480 - 200 = 280. The locked button is left out.
    EXPECT_EQ(Do("buttons")["buttons"].Text(),
              R"([{"name":"Play now","text":"Go","operations":["OnPlay"],"x":370,"y":280}])");
    Do("tap Play now; tap OnPlay; tap 370 280");
    EXPECT_EQ(std::ranges::count(heard, "play"), 3);
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndRunsNoFrame) {
    const std::uint64_t frame = Time::Frame();
    for (const char* line : {"", "jump", "wait", "wait -1", "wait nan", "wait inf", "wait 1 2", "tap", "tap Locked",
                             "tap nan 3", "drag 1 2 3", "drag 1 2 3 x", "count Unicorn", "monkey -1 1", "back 2"}) {
        // A reply without "ok" would read as true here and fail the check.
        const Json reply = driver->Execute(line);
        EXPECT_FALSE(reply["ok"].Or(true)) << line;
        EXPECT_NE(reply["error"].Or(""), "") << line;
    }
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_EQ(Do("count Witness")["count"].Or(0), 1);
}

TEST_F(DriverTest, NothingRunsOnceTheGameHasQuit) {
    CurrentPlatform().device->Quit();
    EXPECT_EQ(driver->Execute("back")["error"].Or(""), "the app has quit");
    driver->Monkey(1, 5);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfForTheSameSeed) {
    const auto play = [this](const char* command) {
        // Both the game and the list start afresh, so two runs differ by their commands alone.
        OpenScene();
        Do(command);
        EXPECT_NEAR(Time::Now(), 30, 0.5);
        return heard;
    };
    const std::vector<std::string> first = play("monkey 7 30");
    // Makes sure that the run did something; two idle runs would be equal as well.
    EXPECT_THAT(first, testing::IsSupersetOf({"play", "back"}));
    EXPECT_EQ(play("monkey 7 30"), first);
    EXPECT_NE(play("monkey 8 30"), first);
}

TEST_F(DriverTest, AScreenshotHasTheSizeOfTheScreen) {
    // Set before the scene is opened again, because the constructor has already launched the game
    // with the former size.
    Set("device.screen=120x260");
    OpenScene();
    const std::filesystem::path file = dataFolder.Path() / "my shot.png";
    Do("screenshot " + file.string());
    const Bitmap shot = Bitmap::Decode(ReadWholeFile(file).value()).value();
    EXPECT_EQ(shot.size, glm::ivec2(120, 260));
    EXPECT_EQ(shot.At(5, 250), (Pixel{255, 0, 0, 255}));
    // The picture just written stands where a folder would have to be, so this path cannot be
    // written.
    EXPECT_FALSE(driver->Execute("screenshot " + (file / "nowhere.png").string())["ok"].Or(true));
}

}  // namespace
}  // namespace test
