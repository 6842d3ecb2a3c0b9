/*
 * Checks that saved games keep their exact format, survive damage and merge correctly with the
 * cloud copy. The fixture sets one key for the player file and another for the progress files, and
 * its helpers read and replace raw files in the data folder. The openssl program serves as an
 * independent second implementation of the encryption, in both directions. Tests that prepare a
 * file put it in place before StartEmpty, because loading happens during the start; StartEmpty
 * called again acts as a restart on the same data.
 */
#include "desktop/services/local_game_services.hpp"
#include "engine/formats/files.hpp"
#include "game/foundation/encrypted_file.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/play/game_progress.hpp"
#include "support/empty_menu_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* PLAYER_FILE = "userPreferences.dat";

class Save : public test::EmptyMenuTest {
protected:
    // Both keys have eight characters, the length of a DES key, and are set before a test starts
    // the game.
    Save() {
        Set("save.playerKey=player-1");
        Set("save.progressKey=stars-22");
    }

    // A missing file and an empty one both read as an empty string.
    std::string Content(const std::string& file) const { return ReadWholeFile(dataFolder.Path() / file).value_or(""); }
    void Put(const std::string& file, std::string_view content) const {
        ReplaceFile(dataFolder.Path() / file, content);
    }

    // Encrypts with "-e" or decrypts with "-d", using the key as the initialisation vector too.
    // The text form is Base64 on a single line, and single DES needs the legacy provider. Keys
    // must be plain ASCII, since a negative char would be written with a minus sign instead of as
    // two hex digits.
    static std::string OpenSsl(const std::string& direction, std::string_view key, const std::string& input) {
        std::string hex;
        for (const char letter : key) hex += fmt::format("{:02x}", static_cast<int>(letter));
        test::Process openssl({"openssl", "enc", direction, "-des-cbc", "-provider", "legacy", "-provider", "default",
                               "-a", "-A", "-K", hex, "-iv", hex},
                              {.input = input});
        EXPECT_EQ(openssl.Wait(), 0) << openssl.Errors();
        return openssl.Output();
    }

    static int Stars() { return GameProgress::instance()->AcquiredStarsCount(); }
};

TEST_F(Save, OpenSslReadsWhatTheGameWrites) {
    StartEmpty();
    // Resets the live data to its defaults and keeps a reference to it, so the changes below are
    // what Save writes.
    PlayerData& data = UserPreferences::Data() = {};
    data.playerName = "Żaneta";
    // Stored in carried form: 65 seconds become 1 minute and 5 seconds, and 59 + 1 minutes become
    // an hour, which gives 1, 0 and 5 in the file.
    data.totalPlayTime = {0, 59, 65};
    data.achievements = {std::make_shared<AchievementSaveData>(AchievementSaveData{"n", "i", true, 0.5F, 2})};
    data.cabinets = {{true, false, {"i"}}};
    data.lootBoxesInInventory.AddLootBoxToInventory(
        {2, LootBoxInInventoryState::TimeUnboxing, LootBoxType::EPIC, 4, 5});
    data.lootBoxesOpenCounter.AddOpeningToCounter(LootBoxType::LEGENDARY);
    data.equippedSkins = {{SkinPartType::Hair, "skin070"}};
    UserPreferences::Save();

    EXPECT_THAT(data.saveDate, testing::MatchesRegex("../../.... ..:..:.."));
    // The whole text is compared, so the order of the keys, numeric enums, unescaped UTF-8 and the
    // "2.0" form of floats are part of the format. The save date is set by Save and therefore
    // spliced in from the data.
    EXPECT_EQ(OpenSsl("-d", "player-1", Content(PLAYER_FILE)),
              R"({"music":true,"sound":true,"blood":true,"vibration":true,"displayedInterstitialAdsNumber":0,)"
              R"("watchedV4VCAdsNumber":0,"completedGamesNumber":0,"gameRestarts":0,"gameRuns":0,"levelsCompleted":0,)"
              R"("gameRated":false,"rateAppsShowed":0,"adsDisabled_IAP":false,"allLevelsUnlocked_IAP":false,)"
              R"("tutorialFinished":false,"money":500,"gems":30,"playerName":"Żaneta","userId":"","saveDate":")" +
                  data.saveDate +
                  R"(","RODOAccepted":false,"showNewTagOnKillingSpreeGameMode":true,"showNewTagOnBombsGameMode":true,)"
                  R"("displayedAdsDiscounts":0,"totalPlayTime":{"_hours":1,"_minutes":0,"_seconds":5},)"
                  R"("achievements":[{"GPGSName":"n","GPGSId":"i","revealed":true,"completionValue":0.5,)"
                  R"("valueNeededToUnlock":2.0,"isRewardClaimed":false,"coinsReward":0,"lastSaved":""}],)"
                  R"("cabinets":[{"isCurrent":true,"isCompleted":false,"achievementGPGSIds":["i"]}],)"
                  R"("lootBoxesInInventory":{"lootBoxes":[{"slotId":2,"state":1,"lootBoxType":2,)"
                  R"("openingsCountWhenClickedToUnbox":4,"unboxingBeginTime":5}]},)"
                  R"("lootBoxesOpenCounter":{"openingCounters":[{"lootBoxType":3,"openCount":1}]},)"
                  R"("unlockedSkinsNames":[],"unlockedSkinsIds":[],"skippedSkinsIds":[],)"
                  R"("equippedSkins":[{"type":6,"name":"skin070"}],"visitedBonusLevelIDs":[],"coinsAdsWatched":0,)"
                  R"("extraMoneySkipped":0,"currentMoneyMultiplier":1})");
    EXPECT_EQ(OpenSsl("-d", "stars-22", Content("pgrs_1.bin")),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false}]})");
    EXPECT_THAT(OpenSsl("-d", "stars-22", Content("pgrs_4.bin")), HasSubstr(R"("isLocked":true)"));
    // Neither key may ever appear in the log.
    EXPECT_EQ(log.Count("player-1") + log.Count("stars-22"), 0);
}

TEST_F(Save, TheGameReadsWhatOpenSslWroteAndMendsImpossibleValues) {
    // An unknown key is skipped, the text given for gems falls back to the default of 30, -4 is
    // raised to 0 and a loot box of an unknown type is dropped. gameRuns sits at the largest int,
    // so counting this run must not overflow to a negative number.
    Put(PLAYER_FILE, OpenSsl("-e", "player-1",
                             R"({"money":77,"future":[1],"gameRuns":2147483647,"coinsAdsWatched":-4,"gems":"many",)"
                             R"("lootBoxesInInventory":{"lootBoxes":[{"lootBoxType":9}]}})"));
    // A total of 3 stars means that the score of 9 is cut to 3, the record without a level adds
    // nothing, the repeat of level 2 does not count again and -5 does not subtract.
    Put("pgrs_1.bin", OpenSsl("-e", "stars-22",
                              R"({"LevelsCompleted":[{"absoluteLevelId":2,"levelScore":9},{"levelScore":3},)"
                              R"({"absoluteLevelId":2,"levelScore":1},{"absoluteLevelId":3,"levelScore":-5}]})"));
    StartEmpty();

    const PlayerData& data = UserPreferences::Data();
    EXPECT_EQ(data.money, 77);
    EXPECT_EQ(data.gems, 30);
    EXPECT_GT(data.gameRuns, 0);
    EXPECT_EQ(data.coinsAdsWatched, 0);
    EXPECT_TRUE(data.lootBoxesInInventory.lootBoxes.empty());
    EXPECT_EQ(Stars(), 3);
    EXPECT_TRUE(GameProgress::instance()->GetProgress(GameMode::Standard)->IsUnlocked());
}

TEST_F(Save, ADamagedFileIsSetAsideAndTheSaveStartsAgainFromItsCopy) {
    StartEmpty();
    GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
    GameProgress::instance()->SetProgress(GameMode::Hard, 1, 2);

    // The map iterates in key order, which matches the order in which the suffixes are handed out.
    // The damages are text that is not Base64, an empty file, a wrong key, and JSON that breaks
    // off after correct decryption.
    const std::map<std::string, std::string> damages{{".damaged", "not Base64!"},
                                                     {".damaged2", ""},
                                                     {".damaged3", DES::EncryptToBase64("{}", "otherkey")},
                                                     {".damaged4", DES::EncryptToBase64("{\"money\":", "player-1")}};
    int runs = 1;
    for (const auto& [suffix, content] : damages) {
        Close();
        Put(PLAYER_FILE, content);
        Put("pgrs_3.bin", content);
        StartEmpty();
        EXPECT_TRUE(log.TakeError("set aside as userPreferences.dat" + suffix));
        EXPECT_TRUE(log.TakeError("set aside as pgrs_3.bin" + suffix));
        // The count goes on from 2 to 5 over the four rounds, which shows that the copy was
        // loaded; fresh data would give 1 each time.
        EXPECT_EQ(UserPreferences::Data().gameRuns, ++runs);
        EXPECT_EQ(Stars(), 3);
    }
    // Checked after the last round, so a later damaged file must not have overwritten an earlier
    // one.
    for (const auto& [suffix, content] : damages) EXPECT_EQ(Content(PLAYER_FILE + suffix), content);

    // With its copy damaged too, the save starts afresh.
    Close();
    Put(PLAYER_FILE, "not Base64!");
    Put(PLAYER_FILE + std::string(".copy"), "not Base64!");
    StartEmpty();
    EXPECT_TRUE(log.TakeError("set aside as userPreferences.dat.damaged5"));
    // The copy has a numbering of its own: it gets the plain suffix while the main file is already
    // at 5.
    EXPECT_TRUE(log.TakeError("set aside as userPreferences.dat.copy.damaged"));
    EXPECT_EQ(UserPreferences::Data().gameRuns, 1);
}

TEST_F(Save, AProgressFileFarLongerThanAnyCatalogueIsSetAsideAndALongOneLoadsWhole) {
    // Each record is worth one star, so the stars of a mode equal the number of records that were
    // loaded.
    const auto progress = [](int records) {
        std::string json = R"({"LevelsCompleted":[)";
        for (int id = 1; id <= records; ++id) {
            json += fmt::format(R"({}{{"absoluteLevelId":{},"levelScore":1,"isLocked":false}})", id > 1 ? "," : "", id);
        }
        return DES::EncryptToBase64(json + "]}", "stars-22");
    };
    Put("pgrs_2.bin", progress(200'000));
    Put("pgrs_3.bin", progress(10'000));
    StartEmpty();

    EXPECT_TRUE(log.TakeError("pgrs_2.bin is far too long"));
    EXPECT_TRUE(log.TakeError("set aside as pgrs_2.bin.damaged"));
    EXPECT_EQ(GameProgress::instance()->GetProgress(GameMode::Grenades)->GetStarsInMode(), 0);
    // The records say isLocked false, yet the mode is locked, so nothing from the refused file was
    // taken over.
    EXPECT_FALSE(GameProgress::instance()->GetProgress(GameMode::Grenades)->IsUnlocked());
    EXPECT_EQ(GameProgress::instance()->GetProgress(GameMode::Hard)->GetStarsInMode(), 10'000);
}

TEST_F(Save, RunsAndPlayTimeAddUpOverRestarts) {
    StartEmpty();
    RunFor(25);
    UserPreferences::Save();
    StartEmpty();
    EXPECT_EQ(UserPreferences::Data().gameRuns, 2);
    // After 25 seconds of play the total is 20, so saving does not add the seconds since the last
    // count.
    EXPECT_EQ(UserPreferences::Data().totalPlayTime.ToString(), "0:0:20");
}

TEST_F(Save, TheCloudCopyIsSentOnceAMinuteAndWinsUnlessPlayedLess) {
    StartEmpty();
    UserPreferences& preferences = *UserPreferences::instance();
    const auto send = [&](int money) {
        preferences.playerData.money = money;
        preferences.TestSave();
        RunFrames(5);
    };
    // The remote answer needs some frames to arrive before Load can weigh it against the local
    // data.
    const auto moneyAfterLoading = [&] {
        preferences.LoadRemote();
        RunFrames(5);
        preferences.Load();
        return preferences.playerData.money;
    };

    send(1);
    send(2);
    // The second send falls within the same minute and is held back, so the cloud still has 1.
    // Play time is equal on both sides, and then the cloud wins over the local 2.
    EXPECT_EQ(moneyAfterLoading(), 1);
    SkipTime(60s);
    send(3);
    EXPECT_EQ(moneyAfterLoading(), 3);

    preferences.playerData.money = 4;
    // One more second of local play is enough to keep the local 4 against the cloud's 3.
    preferences.playerData.totalPlayTime.AddSeconds(1);
    UserPreferences::Save();
    EXPECT_EQ(moneyAfterLoading(), 4);

    Service<desktop::LocalGameServices>(&platform::Platform::gameServices).conduct = desktop::Conduct::Fail;
    EXPECT_EQ(moneyAfterLoading(), 4);
    EXPECT_EQ(log.Count("[LOAD GAME] Failed to open file, status: InternalError"), 1);
}

TEST_F(Save, TheWalletTellsOfEachChangeAndStopsAtTheLimits) {
    StartEmpty();
    std::vector<std::string> heard;
    auto* owner = &CreateObject("Listener");
    PlayerCurrency::OnMoneyValueChanged.Register(owner,
                                                 [&] { heard.push_back(std::to_string(PlayerCurrency::Money())); });
    GameActions::OnMoneySpent.Subscribe(owner, [&](int amount) { heard.push_back(fmt::format("-{}", amount)); });
    GameActions::OnMoneyEarned.Subscribe(owner, [&](int amount) { heard.push_back(fmt::format("+{}", amount)); });

    EXPECT_FALSE(PlayerCurrency::ConsumeMoney(501));
    EXPECT_TRUE(PlayerCurrency::ConsumeMoney(500));
    PlayerCurrency::AddMoney(7);
    // The refused purchase of 501 from the initial 500 is silent. On success the value event comes
    // before the amount event, and listeners already read the new balance.
    EXPECT_THAT(heard, ElementsAre("0", "-500", "7", "+7"));

    PlayerCurrency::AddMoney(INT_MAX);
    PlayerCurrency::AddGems(INT_MIN);
    // From 30, the first call gives INT_MIN + 30; this second one would overflow and has to stop
    // at INT_MIN.
    PlayerCurrency::AddGems(INT_MIN);
    EXPECT_EQ(PlayerCurrency::Money(), INT_MAX);
    EXPECT_EQ(PlayerCurrency::Gems(), INT_MIN);
}

}  // namespace
}  // namespace game
