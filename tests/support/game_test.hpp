#pragma once

#include <optional>

#include "drive/driver.hpp"
#include "support/run_test.hpp"

namespace test {

/// The whole game on a `Driver`. Nothing runs until the test has prepared its settings and files and starts it.
class GameTest : public RunTest {
protected:
    /// Takes "SECTION.KEY=VALUE", as `--set` does, for the next start.
    void Set(std::string_view assignment);

    /// Starts the app, closing it first if it is running, and runs no frame. The data folder and the calendar carry on.
    void Launch();
    /// As `Launch`, then runs until the main menu has opened.
    void Start();
    void Restart() { Start(); }
    /// As closing the window does.
    void Close();

    /// Moves the calendar on, whether the app is running or not.
    void SkipTime(std::chrono::seconds time);
    /// Runs until that scene is open; throws if it does not come.
    void WaitForScene(std::string_view name);
    /// Carries out commands of the driver's protocol, separated by ';', and gives the last reply. Throws if one fails.
    engine::Json Do(std::string_view commands);
    /// The winning commands of each level of `mode` that `tests/solutions` keeps, the first level's first.
    static std::vector<std::string> StoredSolutions(game::GameMode mode);
    /// Makes the level template at `path` a flat pitch that one straight kick wins: the kicker at `kickerX`, a rival of
    /// that template at `rivalX`, both on the ground, and any further children as lines of the template.
    static void ProvideOneKickLevel(const std::string& path, float kickerX = -5.5F, float rivalX = 2,
                                    std::string_view rival = "Standard", std::string_view moreChildren = {});

    std::optional<drive::Driver> driver;
    /// Clear it before a start to meet the ad network's consent dialog, as a new player does.
    bool adConsentGiven = true;

private:
    /// On the calendar, as of the end of the last run.
    std::chrono::nanoseconds timePassed{};
};

}  // namespace test
