#include <gmock/gmock.h>

#include "app/settings.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/json.hpp"
#include "engine/formats/text.hpp"
#include "support/process.hpp"

namespace test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(SettingsTest, AsShippedNoServerIsNamedAndOnlyRewardedAdsAreOffered) {
    const platform::Settings settings = app::DefaultOptions().settings;
    EXPECT_THAT(settings.servers, testing::FieldsAre("", "", "", "", ""));
    EXPECT_THAT(settings.ads, testing::FieldsAre(true, false, false));
}

TEST(SettingsTest, AFileChangesOnlyWhatItNames) {
    const TempFolder folder;
    engine::ReplaceFile(folder.Path() / "my.ini",
                        "[device]\nplatform=iPhone\nlanguage=Polish\nscreen=400x900\n[servers]\nweb=http://a/?b=c;d\n");
    desktop::Options options = app::DefaultOptions();
    app::ApplySettingsFile(options, folder.Path() / "my.ini");
    app::ApplySetting(options, "links.rateApp=market://details?id=a");

    EXPECT_THAT(options.device, testing::FieldsAre(platform::OperatingSystem::IPhone, platform::SystemLanguage::Polish,
                                                   glm::ivec2(400, 900), false));
    EXPECT_EQ(options.settings.servers.web, "http://a/?b=c;d");
    EXPECT_EQ(options.settings.links.rateApp, "market://details?id=a");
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

}  // namespace
}  // namespace test
