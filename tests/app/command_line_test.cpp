/*
 * Checks the settings in process, then runs the built programs as a user would and reads their
 * output, errors and exit status. The drive program takes one command per line on its input and
 * answers each with a line of JSON, so the later tests pair commands with replies by position.
 * Temporary folders keep what the programs save apart from the user's own data.
 */
#include <gmock/gmock.h>

#include "app/settings.hpp"
#include "desktop/base_platform.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/json.hpp"
#include "engine/formats/text.hpp"
#include "support/process.hpp"

namespace test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// FieldsAre needs one matcher for each field, so a server or kind of ad added to the settings
// stops this from compiling until its default is stated here.
TEST(SettingsTest, AsShippedNoServerIsNamedAndOnlyRewardedAdsAreOffered) {
    const platform::Settings settings = app::DefaultOptions().settings;
    EXPECT_THAT(settings.servers, testing::FieldsAre("", "", "", "", ""));
    EXPECT_THAT(settings.ads, testing::FieldsAre(true, false, false));
}

TEST(SettingsTest, AFileChangesOnlyWhatItNames) {
    const TempFolder folder;
    // The web address holds a second equals sign and a semicolon: the value must run from the
    // first equals sign to the end of the line.
    engine::ReplaceFile(folder.Path() / "my.ini",
                        "[device]\nplatform=iPhone\nlanguage=Polish\nscreen=400x900\n[servers]\nweb=http://a/?b=c;d\n");
    desktop::Options options = app::DefaultOptions();
    app::ApplySettingsFile(options, folder.Path() / "my.ini");
    app::ApplySetting(options, "links.rateApp=market://details?id=a");

    EXPECT_THAT(options.device, testing::FieldsAre(platform::OperatingSystem::IPhone, platform::SystemLanguage::Polish,
                                                   glm::ivec2(400, 900), false));
    EXPECT_EQ(options.settings.servers.web, "http://a/?b=c;d");
    EXPECT_EQ(options.settings.links.rateApp, "market://details?id=a");
    // Neither the file nor the single setting names this key, so the default must survive both.
    EXPECT_EQ(options.settings.save.playerKey, app::DefaultOptions().settings.save.playerKey);
}

class CommandLineTest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Programs, CommandLineTest, testing::Values("vorlak", "vorlak-drive"));

TEST_P(CommandLineTest, PrintsItsHelpAndVersionWithoutADisplay) {
    Process help({BuiltProgram(GetParam()), "--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));

    Process version({BuiltProgram(GetParam()), "--version"});
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_THAT(version.Output(), MatchesRegex(GetParam() + " [0-9.]+\n"));
}

TEST_P(CommandLineTest, ABadOptionOrSettingGetsOneLineAndStatus2) {
    const TempFolder folder;
    const std::string broken = folder.Path() / "broken.ini";
    engine::ReplaceFile(broken, "[save]\nSECRET\n");
    // Each case pairs the arguments with a piece of the expected complaint. SECRET stands where a
    // user might have typed a key, and the complaint may not repeat it: the broken file is
    // reported by name and line number only. Where a good setting comes before a bad one, the bad
    // one must be named.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", broken}, "not a folder"},
        {{"--config", folder.Path() / "missing.ini"}, "missing.ini"},
        {{"--config", folder.Path()}, "cannot read"},
        {{"--config", broken}, "broken.ini:2"},
        {{"--set", "SECRET"}, "SECTION.KEY=VALUE"},
        {{"--set", "ads.banner=true", "--set", "ads.baner=true"}, "ads.baner"},
        {{"--set", "ads.banner=maybe"}, "true or false"},
        {{"--set", "device.platform=Toaster"}, "Android"},
        {{"--set", "device.screen=540x0"}, "WIDTHxHEIGHT"},
        {{"--set", "device.screen=540"}, "WIDTHxHEIGHT"},
        {{"--set", "save.playerKey=SECRET"}, "8 ASCII"},
    };
    // Taken by value, because the program's path is put in front of the arguments and the table is
    // const.
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), BuiltProgram(GetParam()));
        Process program(command);
        EXPECT_EQ(program.Wait(), 2) << complaint;
        EXPECT_THAT(program.Errors(), testing::AllOf(MatchesRegex(GetParam() + ": [^\n]+\n"), HasSubstr(complaint),
                                                     testing::Not(HasSubstr("SECRET"))));
    }
}

TEST(DriveProgramTest, AnswersEachLineAndSavesInTheDataHome) {
    const TempFolder dataHome;
    // The input mixes a Windows line end, an empty line, an unknown command, an indented command
    // and a last line without a line end. The empty line gets no answer, which leaves three, and
    // the unknown command does not change the exit status.
    Process drive({BuiltProgram("vorlak-drive")},
                  {"wait 3\r\n\nnonsense\n  state", {"XDG_DATA_HOME=" + dataHome.Path().string()}});
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();

    const std::string output = drive.Output();
    const auto lines = engine::Split(engine::Trimmed(output), '\n');
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], R"({"ok":true})");
    EXPECT_EQ(lines[1], R"({"ok":false,"error":"unknown command 'nonsense'"})");
    EXPECT_NE(engine::Json::Parse(lines[2]).value()["scene"].Or(""), "");
    EXPECT_TRUE(engine::PathExists(dataHome.Path() / "vorlak/userPreferences.dat"));
}

/// The first levels of a mode, won as their solutions win them.
std::string WinFirstLevels(const std::string& mode, int count) {
    // Symbolic links are resolved first, so that the parent is that of the real asset folder.
    const auto solutions = std::filesystem::canonical(desktop::AssetFolder()).parent_path() / "tests/solutions";
    const std::string lines = engine::ReadWholeFile(solutions / (mode + ".txt")).value();
    std::string commands;
    for (const std::string_view line : engine::Split(lines, '\n')) {
        // Tested before it is lowered, so a count of 6 takes six lines and stops at the seventh.
        if (count-- == 0) break;
        const std::size_t colon = line.find(':');
        // For the mode Standard, a line "3:a;b" becomes the commands "level Standard 3", "a", "b"
        // and "wait 8".
        commands += fmt::format("level {} {}\n", mode, line.substr(0, colon));
        for (const std::string_view shot : engine::Split(line.substr(colon + 1), ';')) {
            commands += fmt::format("{}\n", engine::Trimmed(shot));
        }
        commands += "wait 8\n";
    }
    return commands;
}

TEST(DriveProgramTest, RandomPlayWithAllAdsNeverEndsWhereNoMoveLeadsOn) {
    const TempFolder dataFolder;
    // Once the screen has settled, a finger finds something to press, or the level is still there to aim in.
    const std::string afterMonkey = "wait 2\nbuttons\nstate\n";
    const std::string commands = "monkey 21 60\n" + afterMonkey + WinFirstLevels("Standard", 6) + "monkey 22 60\n" +
                                 afterMonkey + "level Standard 1\nshoot 5.6 0\nwait 8\nstate\n";
    Process drive({BuiltProgram("vorlak-drive"), "--data-dir", dataFolder.Path(), "--set", "ads.interstitial=true",
                   "--set", "ads.banner=true"},
                  {commands});
    ASSERT_EQ(drive.Wait(), 0) << drive.Errors();

    const std::string output = drive.Output();
    const auto lines = engine::Split(engine::Trimmed(output), '\n');
    // One reply per command, or the pairing below would slip. The commands therefore may not
    // contain an empty line, which gets no reply.
    ASSERT_EQ(lines.size(), engine::Split(engine::Trimmed(commands), '\n').size());
    // Carries what a "buttons" reply said over to the "state" reply that follows it, and is empty
    // otherwise.
    std::optional<bool> pressable;
    int checked = 0;
    for (const std::string_view line : lines) {
        const engine::Json reply = engine::Json::Parse(line).value();
        EXPECT_TRUE(reply["ok"].Or(false)) << line;
        if (reply["buttons"].IsArray()) {
            pressable = !reply["buttons"].Items().empty();
        } else if (pressable) {
            // With nothing to press, the level must still be in play. Clearing the value
            // afterwards keeps the replies to later commands out of this check.
            EXPECT_TRUE(*pressable || reply["outcome"].Or("") == "playing") << line;
            pressable.reset();
            ++checked;
        }
    }
    // The commands ask for buttons and state after each of the two monkey runs, so fewer checks
    // would mean that a reply was not recognized.
    EXPECT_EQ(checked, 2);
    EXPECT_THAT(std::string(lines.back()), HasSubstr(R"("outcome":"won")"));
    EXPECT_THAT(drive.Errors(), testing::Not(HasSubstr("error: ")));
}

}  // namespace
}  // namespace test
