#include "desktop/services/local_game_services.hpp"
#include "game/enemies/death_cause.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/cabinets.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/goal_net.hpp"
#include "game/props/destructibles.hpp"
#include "support/empty_menu_test.hpp"

namespace {

using namespace game;
using namespace game::GPGSIds;
using namespace std::chrono_literals;
using desktop::Conduct;

// StartEmpty gives the tests a run without the usual menu around it, while Start and Launch bring
// up the real one. The static helpers look the managers up on each call, so they stay valid across
// the restarts inside a test; a reference kept from before a restart would not.
class Achievements : public test::EmptyMenuTest {
protected:
    /// By name, without "achievement_".
    using Values = std::map<std::string, float>;

    static AchievementsManager& Manager() { return *AchievementsManager::instance(); }
    // The id must be known to the manager, because the returned pointer is dereferenced here
    // without a check.
    static AchievementSaveData& Record(std::string_view id) { return *Manager().GetAchievementSaveData(id); }
    static auto& Services() { return Service<desktop::LocalGameServices>(&platform::Platform::gameServices); }

    // Returns -1 when the services hold no entry for the id, which keeps that apart from an entry
    // reported at 0 percent.
    static double Reported(std::string_view id) {
        const auto found = std::ranges::find(Services().Achievements(), id, &platform::AchievementProgress::id);
        return found == Services().Achievements().end() ? -1 : found->percent;
    }

    // Collects the records that have moved from zero, under short names: achievement_a_good_start
    // becomes a_good_start, as the text is cut after the first underscore. Leaving the zeros out
    // is what lets one comparison of maps prove both that the expected achievements advanced and
    // that the others did not.
    static Values Begun() {
        Values values;
        for (const auto& [id, record] : Manager().SaveDataForId) {
            const std::string name = record->GPGSName.substr(record->GPGSName.find('_') + 1);
            if (record->completionValue != 0) values[name] = record->completionValue;
        }
        return values;
    }

    /// Of a level with two gold balls, in a world that the catalogue does not have unless one is named.
    static void Win(GameMode mode, int number, int ballsUsed, WinCondition goal = WinCondition::Kill, int world = 9) {
        // The level is a local whose address goes into the event, so it lives only as long as the
        // Raise call; a listener must not keep the pointer.
        const LevelData level{.absoluteLevelId = number, .worldId = world, .goldBulletCount = 2, .winCondition = goal};
        const int left = level.AllBullets() - ballsUsed;
        // The stars follow from the balls left, held between 1 and 3: none left still gives one
        // star, and four left give three.
        GameActions::OnLevelFinished.Raise({mode, &level}, left, std::clamp(left, 1, 3));
    }

    // Writes stored stars without finishing a level. The cases that expect totals call it first
    // and Win afterwards, so that the totals are already stored when the finished level is
    // announced.
    static void Score(GameMode mode, int level, int stars) {
        GameProgress::instance()->SetProgress(mode, level, stars);
    }
    static void Own(std::string_view id) {
        // The skin must exist, as the pointer is dereferenced. Ownership outlasts ResetAll, and a
        // second unlock of the same skin is not announced again, so the cases below each use ids
        // of their own.
        SkinsManager::instance()->UnlockSkin(*SkinsManager::instance()->GetSkinData(id), false);
    }
};

// Runs a table of actions, each from cleared records, and compares all records that moved. An
// achievement that reacts to a foreign event therefore fails the case just as one that misses its
// own.
TEST_F(Achievements, EachEventAdvancesItsOwnAndNoOthers) {
    StartEmpty();
    using A = GameActions;
    // The inner lambda keeps a reference to the event. That holds until the loop runs because the
    // events are static members of GameActions.
    const auto raise = [](Event<>& event) { return [&event] { event.Raise(); }; };
    // The cause is captured by value, since the parameter is gone by the time the loop calls the
    // function.
    const auto kill = [](DeathCause cause) { return [cause] { A::OnEnemyDeath.Rise(cause); }; };
    // Takes its first map by value, so the shared base sets below stay as they are. Insert does
    // not overwrite: a key present in both would keep the value of the base set.
    const auto with = [](Values values, const Values& more) {
        values.insert(more.begin(), more.end());
        return values;
    };
    const Values kills{{"a_good_start", 1}, {"u19_team_member", 1}, {"natural_talent", 1}, {"perfect_killer", 1}};
    // What a kill by anything other than a direct bullet advances on top of the common four. The
    // laser case expects just this set, and the causes after it add their own entries.
    const Values indirect =
        with(kills, {{"terrain_destroyer", 1}, {"might_hurt_someone_with_that", 1}, {"sower_of_death", 1}});
    // Advanced by a win that keeps the streaks going; a win with a single ball adds the two
    // entries of oneBall.
    const Values streak{{"keep_your_nose_clean", 1}, {"unstoppable", 1}};
    const Values oneBall = with(streak, {{"better_than_creators", 1}, {"sharpshooter", 1}});
    // The goal stays in the scene for the whole test, because the case for a ball hitting its
    // target captures this reference and uses it later.
    BallTarget& net = *Spawn("from: Prefabs/Props/Goal").FindInChildren<BallTarget>();

    // The actions are stored as functions so that nothing happens before the loop has reset the
    // records. Their order matters where state outlives a reset: clock ticks add up across cases,
    // so 590 moves nothing and the next 10 reach 600, then 1200 more make 1800 and another 1800
    // make 3600. The plain NoAdsIAPObtained case likewise stands before the one that sets
    // adsDisabled_IAP, as the table does not clear that flag again.
    const std::vector<std::pair<std::function<void()>, Values>> cases{
        {kill(DeathCause::Bullet), kills},
        {kill(DeathCause::Laser), indirect},
        {kill(DeathCause::OtherEnemy), with(indirect, {{"master_of_sabotage", 1}, {"hard_foul", 1}})},
        {kill(DeathCause::OutOfCamera), with(indirect, {{"air_ace", 1}})},
        {kill(DeathCause::Explosion), with(indirect, {{"burn_them_all", 1}})},
        {[&] { A::OnPlayerShoot.Rise(Spawn("{from: Prefabs/Projectiles/Ball, active: false}")); }, {}},
        {[&] { A::OnPlayerShoot.Rise(Spawn("{from: Prefabs/Projectiles/Grenade, active: false}")); },
         {{"throwin", 1}, {"throwin_fanatic", 1}}},
        {raise(A::OnExplosionBoxDestroyed), {{"days_of_fire", 1}, {"destructive_hobby", 1}, {"pyromaniac_expert", 1}}},
        {raise(A::OnBoxDestroyed), {{"pinocchio", 1}, {"wood_on_the_pitch", 1}, {"carpenters_son", 1}}},
        {[] { PlayerCurrency::AddMoney(500); }, {{"well_paid", 500}, {"billionaire", 500}}},
        {[] { PlayerCurrency::ConsumeMoney(70); }, {{"big_shopping", 70}, {"profligate", 70}}},
        {raise(A::OnDroneDestroyed), {{"dronehunter", 1}}},
        {raise(A::OnLostAmmo), {{"empty_ball_machine", 1}}},
        {raise(A::OnBallRicochet), {{"ricochet", 1}}},
        {[] { A::OnSkipLevel.Rise(); }, {{"skip_replay", 1}}},
        {raise(A::OnButtonPropPressed), {{"target_practice", 1}}},
        {raise(A::OnLeverSwitched), {{"strongman", 1}}},
        {raise(A::OnArmoredGuyUndressed), {{"you_cant_hide_from_me", 1}}},
        {raise(A::OnJudgeHitWithBall), {{"tactical_foul", 1}}},
        {raise(A::OnGoalkeeperEatBall), {{"always_hungry", 1}}},
        {raise(A::OnCoachBoardHit), {{"bad_tactics", 1}}},
        {[&] { A::OnBallHitTarget.Raise(net); }, {{"hattrick", 1}, {"scorer_of_the_week", 1}, {"top_scorer", 1}}},
        {raise(A::OnBallHitSpikes), {{"bowels_kick", 1}}},
        {raise(A::OnAdWatched), {{"movie_enthusiast", 1}}},
        {raise(A::OnAchievementRevelead), {{"ranking_up", 1}, {"the_great_master", 1}}},
        {raise(A::OnBallReturnThroughPlayer), {{"selfshots", 1}, {"ballerang", 1}, {"masochist", 1}}},
        {raise(A::OnEnemyHeadshot), {{"between_eyes", 1}, {"headhunter", 1}}},
        {raise(A::OnLevelUnfinished), {{"something_went_wrong", 1}}},
        {raise(A::NoAdsIAPObtained), {}},
        {[] { UserPreferences::Data().adsDisabled_IAP = true, A::NoAdsIAPObtained.Raise(); },
         {{"movie_enthusiast", 1}}},
        {[] { A::OnGameModeUnlocked.Raise(GameMode::Grenades); }, {{"firestarter", 1}}},
        {[] { A::OnGameModeUnlocked.Raise(GameMode::Hard); }, {{"die_hard", 1}}},
        {[] { A::OnGameModeUnlocked.Raise(GameMode::Puzzle); }, {{"welcome_to_the_puzzles", 1}}},
        {[] { Own("Ball_skin051"); }, {{"trendsetter", 1}, {"the_collector", 1}, {"storeroom_key", 1}}},
        {[] { Own("Accessories_skin023"), Own("Accessories_skin010"); }, {{"trendsetter", 2}, {"the_collector", 2}}},
        {[] { Own("Accessories_skin021"); }, {{"trendsetter", 1}, {"the_collector", 1}, {"deal_with_it", 1}}},
        {[] { A::OnClockUpdateTick.Raise(590); }, {}},
        {[] { A::OnClockUpdateTick.Raise(10); }, {{"pulled_into_the_game", 1}}},
        {[] { A::OnClockUpdateTick.Raise(1200); }, {{"addicted_to_football", 1}}},
        {[] { A::OnClockUpdateTick.Raise(1800); }, {{"cpu_overheat", 1}}},
        {[] { Win(GameMode::Standard, 5, 2); }, with(streak, {{"vorlak", 1}})},
        {[] { Win(GameMode::Hard, 5, 1); }, oneBall},
        {[] { Win(GameMode::Standard, 33, 1); }, with(oneBall, {{"sniper", 1}, {"vorlak", 1}})},
        {[] { Win(GameMode::Hard, 6, 2, WinCondition::Goal); },
         with(streak, {{"good_attacker", 1}, {"crowds_lover", 1}, {"perfect_efficiency", 1}})},
        // A win with two stars ends every streak.
        {[] {
             // The first win starts the streaks and the unfinished level puts something_went_wrong
             // at 1. The expected map is empty, so the last win has to take back both kinds.
             Win(GameMode::Hard, 1, 2), A::OnLevelUnfinished.Raise(), Win(GameMode::Standard, 6, 3, WinCondition::Goal);
         },
         {}},
        {[] { Score(GameMode::Puzzle, 1, 3), Score(GameMode::Puzzle, 2, 1), Win(GameMode::Puzzle, 2, 4); },
         {{"puzzle_master", 4}}},
        // Stars stored for a level that the catalogue no longer has do not count.
        {[] { Score(GameMode::Hard, 1, 2), Score(GameMode::Hard, 99, 3), Win(GameMode::Hard, 1, 3); },
         {{"tough_nut", 2}}},
        {[] { Score(GameMode::Grenades, 1, 1), Win(GameMode::Grenades, 1, 4); }, {{"throwin_master", 1}}},
        {[] {
             // World 1 is named because the default world 9 is not in the catalogue. With 3 and 1
             // stars stored, training_finished counts both levels, while perfect_polished counts
             // only the one with three stars.
             Score(GameMode::Standard, 1, 3), Score(GameMode::Standard, 2, 1),
                 Win(GameMode::Standard, 2, 4, WinCondition::Kill, 1);
         },
         {{"training_finished", 2}, {"perfect_polished", 1}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Clears the records moved by the case before; without it the values would add up and
        // later comparisons would fail.
        Manager().ResetAll();
        cases[i].first();
        // The number counts from 0 in the order of the table, and tells which action failed, since
        // the functions have no names.
        EXPECT_EQ(Begun(), cases[i].second) << "case " << i;
    }
}

TEST_F(Achievements, TheBoxCounterWaitsForTheLastBox) {
    StartEmpty();
    Instantiate("Prefabs/EffectsPool");
    Spawn(
        "children: [{from: Prefabs/Props/Box}, {from: Prefabs/Props/Box, at: [5, 0]}, {name: Counter, "
        "LevelHard23AchievementController: {}}]");
    // The loop variable is also the expected result: after the first box the achievement must
    // still be locked, and after the second it must be open.
    for (const bool isLast : {false, true}) {
        // Finds whichever box is still standing. The time that runs after the break lets the scene
        // settle before the next pass looks for the other one.
        FindInScene<DestructibleBox>()->Break();
        RunFor(0.2);
        EXPECT_EQ(Record(achievement_master_of_disaster).IsUnlocked(), isLast);
    }
}

TEST_F(Achievements, UnlocksOnceAndKeepsItOverASecondLoadAndARestart) {
    StartEmpty();
    RunFor(3);
    // Reaches the goal in one step. The two calls after it try to lower the value to 1 and to
    // unlock again, and neither may log a second completion or change the stored 5000.
    Manager().ProgressAchievement(achievement_well_paid, 5000);
    Manager().SetAchievementProgress(achievement_well_paid, 1);
    Manager().UnlockAchievement(achievement_well_paid);
    Manager().UnlockAchievement(achievement_sniper);
    EXPECT_EQ(log.Count("Achievement Completed: achievement_well_paid"), 1);
    EXPECT_EQ(Reported(achievement_well_paid), 100);
    // An unknown id has to be refused with an error and leave the records alone. TakeError also
    // removes the expected error from the log.
    Manager().ProgressAchievement("nonsense", 1);
    EXPECT_TRUE(log.TakeError("Couldn't find achievement with given Id: nonsense."));

    // Loads over records that are already in memory, which must neither double nor reset them; the
    // result is then saved for the next run.
    Manager().LoadProgress();
    UserPreferences::Save();
    // Signed out, so that only the save file can tell.
    Launch();
    // Set between the launch and the menu, so that the loading of progress already meets the
    // failing services.
    Services().conduct = Conduct::Fail;
    WaitForScene("MainMenu");
    RunFor(3);
    // Loading has to finish even when the services give no answer, since the file alone is enough.
    EXPECT_TRUE(Manager().achievementsLoaded);
    // The clickbot and faithful_fan entries were not raised by the test: they count the two runs,
    // each of which was given three seconds. The extra LoadProgress did not count as a run.
    EXPECT_EQ(Begun(), (Values{{"well_paid", 5000}, {"sniper", 1}, {"clickbot", 2}, {"faithful_fan", 2}}));
}

TEST_F(Achievements, WhatTheMenuCountsReachesTheSaveFileByAPauseOrAQuit) {
    // Reads the file anew on each call, so it sees what was written and not what the manager holds
    // in memory. A missing record gives -1, which no expected value matches.
    const auto saved = [](std::string_view id) {
        const PlayerData file = UserPreferences::LoadFromFile();
        const auto found =
            std::ranges::find_if(file.achievements, [id](const auto& record) { return record->GPGSId == id; });
        return found == file.achievements.end() ? -1 : (*found)->completionValue;
    };
    Start();
    RunFor(3);
    GameActions::OnClockUpdateTick.Raise(600);
    ASSERT_TRUE(Record(achievement_pulled_into_the_game).IsUnlocked());
    // No explicit save is made before this, so the pause itself has to write the file.
    Do("pause");
    EXPECT_EQ(saved(achievement_pulled_into_the_game), 1);
    EXPECT_EQ(saved(achievement_faithful_fan), 1);

    Do("resume");
    // Together with the 600 before the pause this makes 1800, the total at which the second clock
    // achievement opens.
    GameActions::OnClockUpdateTick.Raise(1200);
    ASSERT_TRUE(Record(achievement_addicted_to_football).IsUnlocked());
    // This time there is no pause command in between, so the quit has to do the saving.
    Close();
    // Signed out, so that only the save file can tell.
    Launch();
    Services().conduct = Conduct::Fail;
    WaitForScene("MainMenu");
    RunFor(3);
    EXPECT_TRUE(Record(achievement_pulled_into_the_game).IsUnlocked());
    EXPECT_TRUE(Record(achievement_addicted_to_football).IsUnlocked());
    // One for each of the two runs, the first read from the file and the second added after the
    // relaunch.
    EXPECT_EQ(Record(achievement_faithful_fan).completionValue, 2);
}

TEST_F(Achievements, AReinstallTakesProgressBackFromTheGameServices) {
    StartEmpty();
    Manager().ProgressAchievement(achievement_journey, 7);
    Manager().ProgressAchievement(achievement_billionaire, 12345);
    Manager().UnlockAchievement(achievement_hattrick);
    // Puts an entry into the services that the catalogue does not know, as if an achievement had
    // been taken out since.
    Services().ReportProgress("withdrawn", 50, {});
    Close();
    // Asserted, because with the file still there the next run could restore the values from it
    // and prove nothing about the services.
    ASSERT_TRUE(std::filesystem::remove(dataFolder.Path() / "userPreferences.dat"));

    StartEmpty();
    EXPECT_TRUE(log.TakeError("[Library] Couldn't find achievement with given Id: withdrawn."));
    // The services keep percentages, so the values must survive the way there and back; 12345
    // would show a loss through rounding. A full 100 percent of hattrick comes back as its goal of
    // 3.
    EXPECT_EQ(Begun(), (Values{{"journey", 7}, {"billionaire", 12345}, {"hattrick", 3}}));
    // The unknown entry was reported as an error and must not have enlarged the list.
    EXPECT_EQ(Manager().GetTotalAchievementsCount(), 75);
}

TEST_F(Achievements, ReportsAgainWhatIsNewerOrHasAnUnreadableDate) {
    StartEmpty();
    // Progress of 0 gives the services an entry for each id at the present time, against which the
    // later changes are compared.
    for (const auto id : {achievement_ricochet, achievement_well_paid, achievement_hitman})
        Manager().ProgressAchievement(id, 0);
    // Moves the clock on, so that what is saved from here on is newer than those entries.
    SkipTime(1h);
    Services().conduct = Conduct::Fail;
    // Goes through the manager while the services fail: the record and its date change, but the
    // report does not arrive. The next start has to send it, as 50 percent for 500.
    Manager().ProgressAchievement(achievement_ricochet, 500);
    // Unlocking the record directly goes past the manager and so past its reporting.
    Record(achievement_well_paid).Unlock();
    // A date that cannot be read must lead to a new report, not to the record being passed over.
    Record(achievement_well_paid).lastSaved = "31.12.2025 23:59";
    // Unlocked without a new progress call or a changed date, so it does not count as newer and
    // stays at 0 in the services after the restart.
    Record(achievement_hitman).Unlock();
    UserPreferences::Save();

    StartEmpty();
    EXPECT_TRUE(Manager().achievementsLoaded);
    EXPECT_EQ(Reported(achievement_ricochet), 50);
    EXPECT_EQ(Reported(achievement_well_paid), 100);
    EXPECT_EQ(Reported(achievement_hitman), 0);
}

TEST_F(Achievements, TheCatalogueFitsTheIdsTheTextsAndTheCabinets) {
    StartEmpty();
    const AchievementsLibrary& library = *Manager().achievementsLibrary;
    // A copy, because SyncWithGPGS changes the library it is called on and the loaded asset should
    // stay as it was for the comparison.
    AchievementsLibrary synced = library;
    synced.SyncWithGPGS();
    // Compares names in order, so the stored catalogue passes only if a sync would neither add,
    // remove nor move an entry.
    EXPECT_TRUE(std::ranges::equal(library.achievementsList, synced.achievementsList, {},
                                   &AchievementDefinition::GPGSName, &AchievementDefinition::GPGSName));

    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Polish}) {
        LanguageController::instance()->ForceLanguage(language);
        for (const AchievementDefinition& definition : library.achievementsList) {
            EXPECT_NE(LanguageController::GetString(definition.titleSectionName()), "");
            // The spaces around the number keep a goal of 50 from being found inside 500. For a
            // goal of one there is no number to look for, and a single space is enough to match.
            const std::string goal = definition.valueToUnlock > 1 ? fmt::format(" {} ", definition.valueToUnlock) : " ";
            EXPECT_THAT(LanguageController::GetString(definition.descriptionSectionName()), testing::HasSubstr(goal));
        }
    }

    int slots = 0;
    for (const CabinetData& cabinet : LoadAsset<ListOfCabinets>("CabinetsData")->cabinets) {
        slots += cabinet.trophiesSlotCount;
        const SkinData* skin = SkinsManager::instance()->GetSkinData(cabinet.rewardSkinId);
        EXPECT_TRUE(skin && skin->isAchievementReward()) << cabinet.rewardSkinId;
    }
    // One slot for each achievement: with fewer, trophies would be left without a place, and with
    // more, the last cabinet could never be filled.
    EXPECT_EQ(slots, Manager().GetTotalAchievementsCount());
}

}  // namespace
