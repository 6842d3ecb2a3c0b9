/*
 * Covers the desktop implementations of game services, device, preferences and worker thread.
 * Requests to the game services are answered through callbacks in a later frame, so the fixture's
 * helpers set a starting value, make the call, run frames and return what the callback left.
 * Sign-in comes first, since progress and saved games are refused without it. What was stored lies
 * in the data folder and has to outlive Restart.
 */
#include <thread>

#include "desktop/services/desktop_device.hpp"
#include "desktop/services/local_game_services.hpp"
#include "desktop/services/worker_thread.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/preferences.hpp"
#include "platform/answers.hpp"
#include "support/engine_test.hpp"

namespace test {
namespace {

using namespace platform;
using desktop::Conduct;

class LocalGameServicesTest : public EngineTest {
protected:
    // Looked up anew for each call, so no test holds on to a reference from before a Restart.
    static desktop::LocalGameServices& Services() {
        return Service<desktop::LocalGameServices>(&Platform::gameServices);
    }

    // Returns no value if the answer has not come after the frames, which is what a stalled
    // service is expected to show.
    static std::optional<SignInStatus> SignIn() {
        std::optional<SignInStatus> status;
        Services().Activate();
        Services().SignIn([&status](SignInStatus answer) { status = answer; });
        EXPECT_FALSE(status) << "Answered in the frame of the request";
        RunFrames();
        return status;
    }

    static std::string Read(const std::string& name) {
        // A slot that was never written reads as an empty text, so the starting value must differ
        // from that to reveal a callback that was not called.
        std::string data = "no answer";
        Services().ReadSavedGame({name}, [&data](SavedGameStatus, const std::string& answer) { data = answer; });
        RunFrames();
        return data;
    }
};

TEST_F(LocalGameServicesTest, KeepsAchievementsAndSavedGamesOverARestart) {
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    // The time comes back from storage in whole seconds, so the fraction is dropped before the
    // comparison.
    const CalendarTime reported = std::chrono::floor<std::chrono::seconds>(platform.clock->Now());
    Services().ReportProgress("sniper", 40.5, {});
    // A lower report must not undo a higher one: 40.5 is expected after the restart, not 10.
    Services().ReportProgress("sniper", 10, {});
    // The explicit length keeps the zero byte inside the text, and 0xff is never valid UTF-8, so
    // the store has to carry arbitrary bytes.
    const std::string bytes("a\0\xff", 3);
    Services().CommitSavedGame({"Slot"}, {"Yesterday", std::chrono::seconds(70), bytes}, {});

    Restart();
    SignIn();
    EXPECT_EQ(Read("Slot"), bytes);
    EXPECT_EQ(Read("Another"), "");
    std::vector<AchievementProgress> loaded;
    Services().LoadAchievements([&loaded](const auto& answer) { loaded = answer; });
    RunFrames();
    EXPECT_THAT(loaded, testing::ElementsAre(testing::FieldsAre("sniper", 40.5, reported)));
}

TEST_F(LocalGameServicesTest, MisbehavesOnRequestAndThenChangesNothing) {
    // A stalled sign-in has no status at all, as its callback does not run.
    const std::pair<Conduct, std::optional<SignInStatus>> cases[] = {{Conduct::Fail, SignInStatus::InternalError},
                                                                     {Conduct::Refuse, SignInStatus::Canceled},
                                                                     {Conduct::Stall, std::nullopt}};
    for (const auto& [conduct, status] : cases) {
        Services().conduct = conduct;
        EXPECT_EQ(SignIn(), status);
        EXPECT_FALSE(Services().IsSignedIn());
        // These callbacks only check an answer if one comes. The proof that nothing was stored is
        // the empty data folder at the end.
        Services().ReportProgress("sniper", 100, [](bool arrived) { EXPECT_FALSE(arrived); });
        Services().CommitSavedGame({"Slot"}, {}, [](auto outcome) { EXPECT_NE(outcome, SavedGameStatus::Success); });
        RunFrames();
    }
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

TEST_F(LocalGameServicesTest, SetsADamagedFileAside) {
    // The text is not valid JSON. Sign-in still succeeds with a fresh start, and the unreadable
    // content is kept under another name instead of being overwritten.
    engine::ReplaceFile(dataFolder.Path() / "services/game_services.json", "{cut");
    EXPECT_EQ(SignIn(), SignInStatus::Success);
    log.TakeError("game_services.json");
    EXPECT_EQ(engine::ReadWholeFile(dataFolder.Path() / "services/game_services.json.damaged"), "{cut");
}

TEST(DesktopDeviceTest, OpensOnlyWebAndStoreAddresses) {
    const LogCapture log;
    std::vector<std::string> opened;
    // The opener is passed in, so addresses are recorded here and nothing is launched.
    desktop::DesktopDevice device({}, [&opened](const std::string& url) { opened.push_back(url); });
    // Shell characters must arrive unchanged, and the scheme is matched without regard to case.
    const std::vector<std::string> good{"http://a.test/?q=$(id);x", "HTTPS://a.test", "market://details?id=a"};
    for (const std::string& url : good) device.OpenUrl(url);
    for (const char* url :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "httpx://a", "http://a\nb"}) {
        device.OpenUrl(url);
    }
    EXPECT_EQ(opened, good);
}

TEST(PreferencesTest, AreStoredAtOnce) {
    const TempFolder folder;
    engine::Preferences preferences(folder.Path());
    EXPECT_FALSE(preferences.HasKey("seen"));
    // Stores the value that a missing number might also read as, so only HasKey can tell the two
    // apart.
    preferences.SetInt("seen", 0);
    preferences.SetInt("runs", -3);

    // Opened while the first object is still alive, so the values must have been written by SetInt
    // and not by a destructor.
    const engine::Preferences next(folder.Path());
    EXPECT_TRUE(next.HasKey("seen"));
    EXPECT_EQ(next.GetInt("runs"), -3);
}

TEST(WorkerThread, RunsJobsInTurnAwayFromTheLoopAndAnswersOnAPoll) {
    AnswerQueue answers;
    const auto workers = desktop::MakeWorkerThread(answers);
    std::vector<std::thread::id> ranOn;
    std::vector<int> answered;
    for (int job = 0; job < 3; ++job) {
        workers->Run([&ranOn] { ranOn.push_back(std::this_thread::get_id()); },
                     [&answered, job] { answered.push_back(job); });
    }
    // Holds however fast the jobs run, because no answer has been polled yet.
    EXPECT_TRUE(workers->IsBusy());
    while (workers->IsBusy()) {
        // Poll comes before TakeAll so that the last answers run in the same round; the other way
        // round, the loop could end with them still queued.
        workers->Poll();
        for (const auto& answer : answers.TakeAll()) answer();
        std::this_thread::yield();
    }
    EXPECT_THAT(answered, testing::ElementsAre(0, 1, 2));
    // Stops the test here if a job is missing, since front() needs an entry. The list is filled on
    // the worker and read only once it is no longer busy.
    ASSERT_EQ(ranOn.size(), 3U);
    EXPECT_NE(ranOn.front(), std::this_thread::get_id());
}

}  // namespace
}  // namespace test
