/*
 * Checks the translation files against each other, the replacement of markers in labels, and the
 * formatting of times and numbers. The label tests launch the game and swap in a tiny language
 * file, then spawn a label and read its text; the formatter test needs no game at all.
 */
#include <set>

#include "engine/ui/text.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/string_formater.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

using Texts = test::EmptyMenuTest;

TEST_F(Texts, EveryLanguageHasTheSameKeysAndNoneIsEmpty) {
    Launch();
    // Reports unreadable lines and empty texts as it goes and returns the section names, which
    // serve as the translation keys.
    const auto keysOf = [](SystemLanguage language) {
        const std::string file = fmt::format("Languages/Strings_{}.ini", EnumName(language));
        const Ini ini(Resources::Current().ReadFile(file).value());
        EXPECT_EQ(ini.FirstBadLine(), std::nullopt) << file;
        std::set<std::string> keys;
        for (const Ini::Section& section : ini.Sections()) {
            EXPECT_NE(ini.GetString(section.name, "text"), "") << section.name << " in " << file;
            keys.insert(section.name);
        }
        return keys;
    };
    EXPECT_THAT(keysOf(SystemLanguage::Polish), testing::ContainerEq(keysOf(SystemLanguage::English)));
}

TEST_F(Texts, LabelsAreFilledInTheDevicesLanguageWithTheirOwnMarkersReplaced) {
    Set("device.language=Polish");
    Launch();
    // Provided after Launch to replace the real file. The text holds the markers #, ^ and <br>, so
    // each way of reading shows which of them it converts.
    Resources::Current().Provide("Languages/Strings_Polish.ini", "[Key]\ntext=a#b^c<br>d");
    const auto shown = [this](const std::string& component) {
        // The label starts as "kept", which tells a label left alone from one that was emptied.
        return Spawn("{UiRect: {}, UiText: {text: kept}, " + component + "}").Get<UiText>().Text();
    };

    EXPECT_EQ(shown("GetTranslatedText: {sectionName: Key}"), "a\nb^c<br>d");
    // Without new lines the # stays and ^ becomes a space; with them it is the other way round.
    EXPECT_EQ(shown("GetTranslatedText: {sectionName: Key, withNewLines: false}"), "a#b c<br>d");
    EXPECT_EQ(shown("GetRawTranslatedText: {sectionName: Key}"), "a#b^c<br>d");
    EXPECT_EQ(LanguageController::GetRichString("Key"), "a#b^c\nd");
    EXPECT_EQ(shown("GetTranslatedText: {}"), "kept");
    EXPECT_EQ(shown("GetTranslatedText: {sectionName: Nothing}"), "");
    EXPECT_TRUE(log.TakeError("MISSING LANG: sectionName=Nothing"));
}

TEST(StringFormater, WritesTimesAndNumbers) {
    // The rough form drops the smaller units: 601 seconds are 10 minutes and 1 second, shown as
    // "10min". 1234567 is 342 hours, 56 minutes and 7 seconds. A negative time gives an empty
    // rough form, but keeps its sign in the complete one.
    const std::vector<std::tuple<int, std::string, std::string, std::string>> cases{
        {0, "0s", "0:00", "0"},
        {59, "59s", "0:59", "59"},
        {601, "10min", "10:01", "601"},
        {3605, "1h 0min", "1:00:05", "3 605"},
        {1234567, "342h 56min", "342:56:07", "1 234 567"},
        {-120, "", "-2:00", "-120"},
    };
    for (const auto& [number, rough, complete, grouped] : cases) {
        EXPECT_EQ(StringFormater::FormatSeconds(number), rough);
        EXPECT_EQ(StringFormater::FormatSecondsToCompleteTime(number), complete);
        EXPECT_EQ(StringFormater::NumberThousandSpaces(number), grouped);
    }
    // Rounding comes before grouping, so 999.6 gains a fourth digit and with it a space.
    EXPECT_EQ(StringFormater::NumberThousandSpaces(999.6F), "1 000");
    EXPECT_EQ(StringFormater::FormatStringToId("skin0_20"), "20");
}

}  // namespace
}  // namespace game
