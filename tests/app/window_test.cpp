/*
 * Runs the built programs on a virtual X server, works them with xdotool and looks at the result
 * in the server's frame buffer. The probe program reports its input on standard output and shows
 * its state by colour. Since the programs run on their own, the tests poll with Eventually for an
 * output or a pixel before they take the next step.
 */
#include <csignal>
#include <cstring>

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "engine/formats/files.hpp"
#include "engine/formats/text.hpp"
#include "support/process.hpp"

namespace test {
namespace {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t GREEN = 0x00ff00;

/// A desktop of its own, with a mouse and a keyboard to work and a screen to look at.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Xvfb picks a free display and writes its number and a line end once it is ready. An
        // output of "5" thus gives DISPLAY=:5.
        ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n'); })) << server.Errors();
        // The graphics driver keeps memory to the end, which is not ours to free.
        onDesktop.environment = {fmt::format("DISPLAY=:{}", engine::Trimmed(server.Output())),
                                 "ASAN_OPTIONS=detect_leaks=0"};
    }

    /// Runs xdotool.
    void Do(std::string_view actions) const {
        std::vector<std::string> command{"xdotool"};
        // Split at spaces with no shell between, so an argument cannot contain a space, and a
        // pattern such as ^$ needs no quotes.
        for (const std::string_view word : engine::Split(actions, ' ')) command.emplace_back(word);
        Process xdotool(command, onDesktop);
        ASSERT_EQ(xdotool.Wait(), 0) << actions << ": " << xdotool.Errors();
    }

    /// Reads the server's frame buffer, which is a file in the XWD format.
    std::uint32_t ColorAt(std::size_t x, std::size_t y) const {
        const std::string file = engine::ReadWholeFile(folder.Path() / "Xvfb_screen0").value();
        const auto word = [&file](std::size_t offset) {
            std::uint32_t value = 0;
            std::memcpy(&value, &file.at(offset), sizeof(value));
            return value;
        };
        // The header's words are big-endian, hence ntohl: its own size at 0, the bytes per row at
        // 48 and the number of palette entries, of 12 bytes each, at 76. The pixels come after the
        // palette, four bytes each with the top row first; the mask drops the byte that holds no
        // colour.
        const std::size_t headerSize = ntohl(word(0));
        const std::size_t rowSize = ntohl(word(48));
        const std::size_t paletteSize = std::size_t{12} * ntohl(word(76));
        return word(headerSize + paletteSize + y * rowSize + x * 4) & 0xffffff;
    }

    bool Shows(std::uint32_t color, std::size_t x, std::size_t y) const {
        return Eventually([&] { return ColorAt(x, y) == color; });
    }

    // Declared before the server, which writes its frame buffer here: the folder is made first and
    // removed last.
    TempFolder folder;
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-fbdir", folder.Path()}};
    Process::Setup onDesktop;
};

TEST_F(WindowTest, TakesTheMouseAndKeysInALetterboxAndPausesBeforeItEnds) {
    Process probe({BuiltProgram("vorlak-window-probe"), "--set", "device.screen=200x400"}, onDesktop);
    const auto reports = [&probe](std::string_view lines) {
        return Eventually([&] { return probe.Output().ends_with(lines); });
    };
    ASSERT_TRUE(Shows(RED, 400, 300)) << probe.Errors();

    // The screen grows to 300 x 600, from x = 200 to 500.
    Do("search --name Vorlak windowmove %1 0 0 windowsize %1 700 600 windowfocus --sync %1");
    // The scale is the smaller of 700/200 and 600/400, which is 1.5. These two points lie just
    // inside the picture's lower left corner and just outside its right edge.
    ASSERT_TRUE(Shows(RED, 210, 590));
    ASSERT_TRUE(Shows(BLACK, 510, 300));

    Do("key Escape");
    ASSERT_TRUE(reports("back\n")) << probe.Output();
    // Neither a press on the bars nor the right button is a finger.
    Do("mousemove 100 300 mousedown 1 mousemove 300 100 click 3 click 4");
    ASSERT_TRUE(reports("back\nwheel 1\n")) << probe.Output();
    // Ends the press that began on the bar, then clicks at (300, 100). That is 100 pixels from the
    // picture's left edge and 500 from its bottom, which the probe reports in steps of 50 as 2 and
    // 10.
    Do("mouseup 1 click 1");
    ASSERT_TRUE(reports("wheel 1\npress 2 10\n")) << probe.Output();
    EXPECT_TRUE(Shows(GREEN, 400, 300));

    // The search finds the nameless root window; giving it the focus takes the focus from the
    // game.
    Do("mousemove 790 300 search --maxdepth 0 --name ^$ windowfocus %1");
    ASSERT_TRUE(reports("pause\n")) << probe.Output();
    Do("search --name Vorlak windowfocus %1");
    ASSERT_TRUE(reports("resume\n")) << probe.Output();

    probe.Signal(SIGTERM);
    EXPECT_EQ(probe.Wait(), 0) << probe.Errors();
    // The second pause comes from the signal: the scene is told to pause before it is destroyed.
    EXPECT_THAT(probe.Output(), testing::EndsWith("resume\npause\nend\n"));
}

TEST_F(WindowTest, TheGameDrawsWithoutASoundDeviceAndClosesOnAnInterrupt) {
    // SDL has no sound driver of this name, so opening the device fails.
    onDesktop.environment.emplace_back("SDL_AUDIODRIVER=none");
    Process game({BuiltProgram("vorlak")}, onDesktop);
    EXPECT_TRUE(Eventually([this] { return ColorAt(400, 300) != BLACK; }));
    game.Signal(SIGINT);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error: ")));
}

TEST(NoDisplayTest, GetsOneLineAndAFailingStatus) {
    // An empty display name, and a number at which no server is expected. The status is 1, whereas
    // a bad option gives 2.
    for (const char* display : {"DISPLAY=", "DISPLAY=:31999"}) {
        Process game({BuiltProgram("vorlak")}, {.environment = {display}});
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("vorlak: [^\n]*no display\n"));
    }
}

}  // namespace
}  // namespace test
