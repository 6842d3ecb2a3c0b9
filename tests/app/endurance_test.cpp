/*
 * Plays the game at random and makes its saving fail, by killing a process in the middle of it or
 * by limiting the size of files. Each test then starts the game again or compares the files on
 * disk, to see that a save is either whole or absent. The kill test forks a child that saves
 * without end and counts its steps in memory shared with the parent.
 */
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/formats/files.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/play/game_progress.hpp"
#include "support/empty_menu_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

/// While it lives no file grows beyond a few bytes, even for root: a write breaks off as it does on a full disk.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the game can handle.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft
        // one again without special rights.
        const rlimit full{.rlim_cur = 10, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};

class Endurance : public test::EmptyMenuTest {
protected:
    static GameModeProgress& Standard() { return *GameProgress::instance()->GetProgress(GameMode::Standard); }

    std::map<std::filesystem::path, std::optional<std::string>> Files() const {
        std::map<std::filesystem::path, std::optional<std::string>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) files[entry.path()] = ReadWholeFile(entry.path());
        }
        return files;
    }
};

TEST_F(Endurance, RandomPlayWithAllAdsLogsNoErrorForANewcomerOrAVeteran) {
    Set("ads.interstitial=true");
    Set("ads.banner=true");
    adConsentGiven = false;
    Start();
    Do("monkey 1 90");

    Start();
    for (int level = 1; level <= 8; ++level) Standard().CompleteLvl(level, 3);
    UserPreferences::Data().money = 50'000;
    UserPreferences::Save();
    Start();
    Do("monkey 2 60; level Standard 5; monkey 3 60");
}

TEST_F(Endurance, AKillWhileSavingLeavesTheStateBeforeOrAfter) {
    // Shared memory, since after a fork an ordinary variable would be a separate copy in the child
    // and its count would be lost with the kill.
    void* page = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    std::atomic_int& lastSaved = *std::construct_at(static_cast<std::atomic_int*>(page));
    const auto saveForever = [&] {
        // The count moves on only after both saves of a step. If it reads 7 when the child dies,
        // step 8 may be unsaved, half done or complete, so the money and the stars may each be 7
        // or 8. One star per level makes the stars equal the step.
        for (int step = lastSaved + 1;; lastSaved = step++) {
            UserPreferences::Data().money = step;
            UserPreferences::Save();
            Standard().CompleteLvl(step, 1);
        }
    };

    std::random_device chance;
    StartEmpty();
    for (int round = 0; round < 10; ++round) {
        const int before = lastSaved;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveForever();
        // Waits for at least one full step, then for up to 5 milliseconds more, so that the kill
        // lands at a different point of a save in each round.
        EXPECT_TRUE(test::Eventually([&] { return lastSaved > before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 5000));
        kill(saver, SIGKILL);
        // The child must be gone before its files and its count are read.
        waitpid(saver, nullptr, 0);
        {
            // This process still holds the old state, which closing would write over the killed one's.
            const FullDisk full;
            Close();
            log.TakeError("Cannot write");
        }

        StartEmpty();
        const auto beforeOrAfter = testing::AnyOf(lastSaved.load(), lastSaved + 1);
        EXPECT_THAT(UserPreferences::Data().money, beforeOrAfter);
        EXPECT_THAT(Standard().GetStarsInMode(), beforeOrAfter);
        for (const auto& [file, content] : Files())
            EXPECT_NE(file.extension(), ".vorlak-draft") << "left behind: " << file;
    }
    munmap(page, sizeof(std::atomic_int));
}

TEST_F(Endurance, OnAFullDiskTheGamePlaysOnAndTheOldFilesStayWhole) {
    Start();
    Standard().CompleteLvl(5, 2);
    Close();
    // Taken after closing, so that it includes whatever closing writes.
    const auto before = Files();
    int starsInPlay = 0;
    {
        const FullDisk full;
        Start();
        Do("level Standard 1; shoot 5.6 0; wait 8");
        starsInPlay = Standard().GetStarsInMode();
        Close();
    }
    // Two stars from level 5 and three from winning level 1 just now: progress counts in memory
    // although it cannot be saved.
    EXPECT_EQ(starsInPlay, 5);
    EXPECT_TRUE(log.TakeError("Cannot write"));
    EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace game
