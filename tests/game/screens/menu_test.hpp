#pragma once

#include "engine/ui/ui.hpp"
#include "game/play/game_progress.hpp"
#include "support/game_test.hpp"

namespace game {

/// The real menu over catalogues that the test lays down, so that it holds whatever levels the game comes to have.
class MenuTest : public test::GameTest {
protected:
    /// Starts the app, closing it first if it is running. Every sixth level is a goal level.
    void StartMenu() {
        Launch();
        ProvideMode("", standardWorlds, 0);
        ProvideMode("Grenades", {12, 12}, 20);
        ProvideMode("Hard", {12, 12}, 45);
        ProvideMode("Puzzle", {12, 12}, 75);
        WaitForScene("MainMenu");
        Do("wait 0.2");
    }

    /// Starts with that many stars, won three at a time from the first standard level on.
    void StartWithStars(int stars) {
        StartMenu();
        for (int level = 1; stars > 0; ++level, stars -= GameData::MAX_STARS) {
            GameProgress::instance()->SetProgress(GameMode::Standard, level, std::min(stars, GameData::MAX_STARS));
        }
        StartMenu();
    }

    /// The first standard level becomes one straight kick, `shoot 4 -9.5`. Needs the app started.
    static void ProvideOneKickFirstLevel() { ProvideOneKickLevel("Levels/Level1", -5, 4); }

    static bool IsUnlocked(GameMode mode) { return GameProgress::instance()->GetProgress(mode)->IsUnlocked(); }

    /// The first text that shows in the object with that name.
    static std::string TextIn(std::string_view name) { return Named(name).FindInChildren<UiText>()->Text(); }

    bool CanTap(std::string_view name) {
        return std::ranges::count(driver->Buttons(), name, &PressableButton::name) > 0;
    }

    /// How many levels each world has.
    std::vector<int> standardWorlds{12, 12, 12, 12, 12};

private:
    static void ProvideMode(std::string_view prefix, const std::vector<int>& worldSizes, int starsToUnlock) {
        std::string worlds;
        std::string levels;
        int world = 0;
        int absolute = 0;
        for (const int size : worldSizes) {
            worlds += fmt::format("[World_{}]\nworldName=World_Beach\nstarsToUnlock={}\n", ++world, starsToUnlock);
            for (int level = 1; level <= size; ++level) {
                levels += fmt::format("[Level_{}]\nworldId={}\nlevelId={}\ngoldBullets=1\n{}", ++absolute, world, level,
                                      level % 6 == 0 ? "winCondition=goal\n" : "");
            }
        }
        Resources::Current().Provide(fmt::format("Catalogues/{}WorldsData.ini", prefix), worlds);
        Resources::Current().Provide(fmt::format("Catalogues/{}LevelsData.ini", prefix), levels);
    }
};

}  // namespace game
