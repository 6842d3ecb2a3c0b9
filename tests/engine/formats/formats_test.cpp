/*
 * Tries the JSON, INI, cipher and file helpers at their limits: what must come back byte for byte,
 * what falls back to a default and what is refused. Damaged input is reported through an empty
 * result, so the tests check for a missing value and expect an exception only for a wrong key
 * length. The file tests work in a folder of their own and count its entries, which reveals a
 * draft left behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/formats/cipher.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/ini.hpp"
#include "engine/formats/json_record.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

enum class Side { Home, Away };

struct Scorer {
    static void DescribeJson(JsonSchema<Scorer>& json) { json.Field("name", &Scorer::name); }

    std::string name = "nobody";
};

// Several defaults differ from zero, so a kept default can be told from a field that was reset.
struct Match {
    static void DescribeJson(JsonSchema<Match>& json) {
        // The order of these calls is the order of the keys in the written text.
        json.Field("side", &Match::side)
            .Field("goals", &Match::goals)
            .Field("share", &Match::share)
            .Field("ticks", &Match::ticks)
            .Field("scorers", &Match::scorers)
            .Field("over", &Match::over);
    }

    Side side = Side::Home;
    int goals = 7;
    float share = 0.1F;
    std::int64_t ticks = 0;
    std::vector<std::shared_ptr<Scorer>> scorers;
    bool over = true;
};

TEST(Json, RecordKeepsKeyOrderAndEveryDigit) {
    // The ticks lie above 2^53, so a detour through a double would lose the final 1. The share has
    // to be written as the short 0.3 and not with the digits of its nearest float.
    const std::string text =
        R"({"side":1,"goals":-2,"share":0.3,"ticks":638000000000000001,"scorers":[{"name":"Żak \"9\"\n"}],"over":false})";
    EXPECT_EQ(ToJson(ParseRecord<Match>(text).value()).Text(), text);
}

TEST(Json, WhatIsMissingOrUnfitKeepsItsDefault) {
    const auto match =
        ParseRecord<Match>(R"({"goals":3000000000,"share":1e99,"ticks":1e30,"over":0,"scorers":[4],"x":1})");
    EXPECT_EQ(ToJson(match.value()).Text(),
              R"({"side":0,"goals":7,"share":0.1,"ticks":0,"scorers":[{"name":"nobody"}],"over":true})");
    EXPECT_FALSE(ParseRecord<Match>("[]"));
}

TEST(Json, SurvivesHostileText) {
    // Correctly nested, but so deep that a parser calling itself for each level could exhaust the
    // stack; it must be refused instead.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "{}x", "[1e999]", "\"\xff\"", deep}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
    // Writing does not fail on a byte that is not UTF-8 but puts the replacement character in its
    // place.
    EXPECT_EQ(Json(Json::Object{{"bad", "a\xff"}, {"n", 1}}).Text(), "{\"bad\":\"a\uFFFD\",\"n\":1}");
}

TEST(Ini, ReadsValuesWholeAndFallsBack) {
    const std::string name(80, 'n');
    const Ini ini("\xEF\xBB\xBF; note\r\n[" + name +
                  "]\r\ntext = a ;b #c=d \r\nstray\n[Empty]\n[N]\na=12\nb=12x\nc=\" \"");
    EXPECT_EQ(ini.GetString(name, "text"), "a ;b #c=d");
    EXPECT_TRUE(ini.HasSection("Empty"));
    EXPECT_EQ(ini.GetInt("N", "a"), 12);
    EXPECT_EQ(ini.GetInt("N", "b", -1), -1);
    EXPECT_EQ(ini.GetString("N", "c"), " ");
    EXPECT_EQ(ini.FirstBadLine(), 4);
}

TEST(Ini, WrittenValuesComeBackAndCannotAddKeys) {
    Ini ini;
    ini.Set("S", "quoted", "\"q\"");
    // Written as it is, the line break would begin a new key, so it becomes a space.
    ini.Set("S", "link", " x\nadmin=true");
    const Ini back(ini.Text());
    EXPECT_EQ(back.GetString("S", "quoted"), "\"q\"");
    EXPECT_EQ(back.GetString("S", "link"), " x admin=true");
    EXPECT_FALSE(back.HasKey("S", "admin"));
}

TEST(Cipher, RoundTripsAndRefusesDamage) {
    // DES works on blocks of 8 bytes: the samples are empty, one byte short of a block and exactly
    // one block.
    for (const std::string plain : {"", "seven..", "eight..."}) {
        const std::string text = EncodeBase64(EncryptDesCbc(plain, "abcdefgh", "12345678"));
        // A line break after the Base64 text is accepted.
        EXPECT_EQ(DecryptDesCbc(DecodeBase64(text + "\n").value(), "abcdefgh", "12345678"), plain);
    }
    EXPECT_FALSE(DecodeBase64("ab!d"));
    EXPECT_FALSE(DecodeBase64("abcde"));
    EXPECT_FALSE(DecryptDesCbc("short", "abcdefgh", "abcdefgh"));
    EXPECT_FALSE(DecryptDesCbc(EncryptDesCbc("text", "abcdefgh", "abcdefgh"), "otherkey", "otherkey"));
    EXPECT_THROW(EncryptDesCbc("text", "short", "short"), std::invalid_argument);
}

TEST(Files, FailedReplacementIsLoggedAndLeavesNoDraft) {
    test::LogCapture log;
    const test::TempFolder folder;
    ASSERT_TRUE(ReplaceFile(folder.Path() / "deep/file", "old"));

    // The target is a folder with a file in it, so the draft cannot take its place.
    EXPECT_FALSE(ReplaceFile(folder.Path() / "deep", "a folder is in the way"));
    EXPECT_TRUE(log.TakeError("Cannot write"));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "deep/file"), "old");
    // Only "deep" may remain; a forgotten draft would be a second entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, TheReserveGivesWayToADraftThatFindsTheDiskFullAndIsTakenAgain) {
    test::LogCapture log;
    const test::TempFolder folder;
    const SpaceReserve reserve(folder.Path() / "reserve", 16 << 10);
    const std::filesystem::path save = folder.Path() / "save";
    ASSERT_TRUE(reserve.ReplaceFile(save, std::string(6000, 'a')));
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "reserve"), 16 << 10);

    // Full: the save's 8 KB, the reserve's 16 KB and nothing more.
    LimitSpaceForTests(folder.Path(), 24 << 10);
    // Without the reserve even a single byte finds no room.
    EXPECT_FALSE(ReplaceFile(folder.Path() / "other", "x"));
    // The draft needs 8 KB next to the old save. The reserve makes way for it, and once the old
    // save is gone there is room for all 16 KB again.
    EXPECT_TRUE(reserve.ReplaceFile(save, std::string(7000, 'b')));
    EXPECT_EQ(ReadWholeFile(save), std::string(7000, 'b'));
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "reserve"), 16 << 10);

    // With less room yet, it keeps only what the next draft needs; a draft too large even for it fails.
    LimitSpaceForTests(folder.Path(), 20 << 10);
    EXPECT_TRUE(reserve.ReplaceFile(save, std::string(7000, 'c')));
    // Of the 20 KB the save takes 8, which leaves 12 for the reserve.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "reserve"), 12 << 10);
    EXPECT_FALSE(reserve.ReplaceFile(save, std::string(30000, 'd')));
    EXPECT_EQ(ReadWholeFile(save), std::string(7000, 'c'));
    // The reserve was given up for the large draft and is not taken again after the failure.
    EXPECT_FALSE(PathExists(folder.Path() / "reserve"));
    LimitSpaceForTests(folder.Path(), std::nullopt);
    EXPECT_TRUE(log.TakeError("No space left on device"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, OnlyTheDraftsOfDeadWritersAreRemoved) {
    const test::TempFolder folder;
    // Yields the number of a process that has certainly ended. The child leaves through _exit, so
    // it runs none of the test program's exit handlers, and waitpid clears it from the process
    // table.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const auto draftOf = [&](pid_t writer) { return fmt::format("deep/file.{}.vorlak-draft", writer); };
    // All of these must stay: a plain file, the draft of this running process, and names that come
    // close but lack a number, have a letter in it, have nothing before it or end differently.
    const std::vector<std::string> kept{"deep/file",          draftOf(getpid()),
                                        "notes.vorlak-draft", "deep/file.12x.vorlak-draft",
                                        ".7.vorlak-draft",    fmt::format("mine.{}.new", dead)};
    for (const std::string& name : kept) ASSERT_TRUE(ReplaceFile(folder.Path() / name, "kept"));
    ASSERT_TRUE(ReplaceFile(folder.Path() / draftOf(dead), "half written"));

    RemoveLeftDrafts(folder.Path());
    EXPECT_FALSE(PathExists(folder.Path() / draftOf(dead)));
    for (const std::string& name : kept) EXPECT_EQ(ReadWholeFile(folder.Path() / name), "kept") << name;
}

}  // namespace
}  // namespace engine
