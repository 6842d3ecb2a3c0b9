#pragma once

#include <optional>

#include "desktop/headless/temp_folder.hpp"
#include "drive/driver.hpp"
#include "engine/core/log.hpp"
#include "levels/plan.hpp"
#include "levels/witness.hpp"

namespace levels {

/// How one try at a level ended.
struct Result {
    bool won = false;
    bool lost = false;
    /// The game logged an error.
    bool faulty = false;
    int stars = 0;
    int ballsSpent = 0;
    /// Enemies standing, or nets empty.
    int remaining = 0;
    int deaths = 0;
    /// Since the last shot.
    int bounces = 0;
    /// From the last shot until the level was decided or came to rest.
    float seconds = 0;
    int changes = 0;
    std::uint64_t signature = 0;
};

/// What a level gives the player to work with.
struct Setup {
    Vec2 shootingPoint;
    /// From the finger to the point that a shot aims at: a throw aims above the finger.
    Vec2 aimOffset;
    /// How far from the shooting point a throw's aim is at its hardest; for a ball the distance makes no difference.
    float longestAim;
    /// Half the width and height of the view.
    Vec2 view;
    int goldBalls;
    /// The gold balls and the others.
    int balls;
    bool grenades;
};

/// Plays levels in the real game, one try after another, on a save of its own.
class Playtester {
public:
    explicit Playtester(glm::ivec2 screen);

    /// Moves the save aside, so that copies of this process do not share files, and `LeaveWorker` removes it.
    void BecomeWorker(std::size_t number);
    void LeaveWorker();
    /// For a copy of this process that goes on from here another way: moves to a copy of the save.
    void Branch(std::size_t number);

    static std::vector<LevelId> LevelsOf(GameMode mode);
    Setup Inspect(LevelId level);

    /// Loads the level afresh.
    Witness& Begin(LevelId level);
    /// Shoots, then waits until the level is decided or nothing has happened for `patience` seconds.
    Result Continue(const Plan& plan, float patience);
    /// The parts of `Continue`: a shot without its wait, which is lost once the level allows no more, and the end.
    void Wait(double seconds);
    bool Fire(Vec2 target);
    Result Finish(float patience);
    Result Play(LevelId level, const Plan& plan, float patience);

private:
    desktop::TempFolder dataFolder;
    int errors = 0;
    engine::LogRedirect log;
    drive::Driver driver;
    engine::Ref<Witness> witness;
    int earlierBounces = 0;
};

}  // namespace levels
