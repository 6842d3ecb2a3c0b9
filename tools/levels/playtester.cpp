/*
 * Runs the game without a display, plays shots at a level and reports how the try ended.
 * Construction starts the game and waits for the main menu. A try then goes through `Begin`, a
 * wait and a shot for each step of the plan, and `Finish`. The error count, the witness and the
 * bounce count are shared between these calls, so `Begin` has to come first and renews them. The
 * worker methods only change which save folder the running game uses.
 */
#include "levels/playtester.hpp"

#include "app/settings.hpp"
#include "desktop/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/play/character_shooting_arc.hpp"
#include "game/play/character_shooting_line.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_mode_data.hpp"

namespace levels {

using namespace game;

namespace {

// Limits the waits below, so a level that never comes to rest still ends the try.
constexpr double LONGEST_TRY = 25;

platform::Platform MakePlatform(const std::filesystem::path& dataFolder, glm::ivec2 screen) {
    desktop::Options options = app::DefaultOptions();
    options.dataFolder = dataFolder;
    options.device.screen = screen;
    return desktop::MakeHeadlessPlatform(options, 1);
}

}  // namespace

Playtester::Playtester(glm::ivec2 screen)
    : log([this](LogLevel level, std::string_view line) {
          // Only the first error since the last reset is printed, but each one counts. The log is
          // a member declared before the driver, so errors while the game starts are caught too.
          if (level == LogLevel::Error && errors++ == 0) fmt::print(stderr, "error: {}\n", line);
      }),
      driver(MakePlatform(dataFolder.Path(), screen)) {
    driver.WaitUntil([] { return SceneName() == MAIN_MENU_SCENE; }, LONGEST_TRY);
}

void Playtester::BecomeWorker(std::size_t number) {
    driver.App().Platform().dataFolder = dataFolder.Path() / fmt::format("job{}", number);
}

// The copy lands beside the current folder: branch 2 of "job3" is "job3.2".
void Playtester::Branch(std::size_t number) {
    std::filesystem::path& folder = driver.App().Platform().dataFolder;
    const std::filesystem::path branch =
        folder.parent_path() / fmt::format("{}.{}", folder.filename().string(), number);
    std::error_code absent;
    // With an error code, a save folder that does not exist yet is no reason to throw.
    std::filesystem::copy(folder, branch, std::filesystem::copy_options::recursive, absent);
    folder = branch;
}

// Removes the folder in use now, which after `Branch` is the branch. It must follow
// `BecomeWorker`, or it would remove the folder that the processes share.
void Playtester::LeaveWorker() {
    std::error_code ignored;
    std::filesystem::remove_all(driver.App().Platform().dataFolder, ignored);
}

std::vector<LevelId> Playtester::LevelsOf(GameMode mode) {
    std::vector<LevelId> all;
    const int count = GameModeDataManager::instance()->GetGameModeData(mode)->OverallLevels();
    for (int number = 1; number <= count; ++number) all.push_back({mode, number});
    return all;
}

Setup Playtester::Inspect(LevelId level) {
    Begin(level);
    constexpr float BALL_AIM = 4;
    // An arc in the scene marks a level of grenades. Without one, the shooting point comes from
    // the line instead.
    const auto* arc = FindInScene<CharacterShootingArc>();
    return {.shootingPoint = arc ? arc->ShootingPoint() : FindInScene<CharacterShootingLine>()->ShootingPoint(),
            .aimOffset = arc ? arc->AimOffset() : Vec2(),
            .longestAim = arc ? arc->LongestAim() : BALL_AIM,
            .view = Camera::Main()->HalfExtents(),
            .goldBalls = FindInScene<GameController>()->Played().LevelData()->goldBulletCount,
            .balls = FindInScene<GameController>()->Played().LevelData()->AllBullets(),
            .grenades = arc != nullptr};
}

Witness& Playtester::Begin(LevelId level) {
    // Reset before loading, so that errors while the level loads count against this try.
    errors = 0;
    earlierBounces = 0;
    driver.Level(level.mode, level.number);
    witness = CreateObject("Witness").Add<Witness>();
    return *witness;
}

Result Playtester::Continue(const Plan& plan, float patience) {
    for (const Shot& shot : plan) {
        Wait(shot.wait);
        // Once a shot is refused, the rest of the plan is skipped, waits included.
        if (!Fire(shot.target)) break;
    }
    return Finish(patience);
}

void Playtester::Wait(double seconds) {
    driver.Wait(seconds);
}

bool Playtester::Fire(Vec2 target) {
    if (!FindInScene<GameController>()->ActionsAllowed()) return false;
    // Noted just before the shot, so that `Finish` can count from there: 7 bounces now and 10 at
    // the end make 3.
    earlierBounces = witness->Bounces();
    driver.Shoot(target);
    return true;
}

Result Playtester::Finish(float patience) {
    const Ref<GameController> room = FindInScene<GameController>();
    const double lastShot = Time::Now();
    driver.WaitUntil([&] { return !room->ActionsAllowed() || witness->QuietFor() >= patience; }, LONGEST_TRY);

    const LevelData& level = *room->Played().LevelData();
    // Stars are the balls left, held between 1 and the maximum: none left still gives 1. A lost
    // try gets a number too, so stars mean something only together with `won`. The quiet time at
    // the end is taken off the seconds: 6 s since the shot with the last 2 quiet give 4, and never
    // less than 0.
    return {.won = room->Outcome() == LevelOutcome::Won,
            .lost = room->Outcome() == LevelOutcome::Lost,
            .faulty = errors > 0,
            .stars = std::clamp(room->BulletsLeft(), 1, GameData::MAX_STARS),
            .ballsSpent = level.AllBullets() - room->BulletsLeft(),
            .remaining = level.winCondition == WinCondition::Goal ? room->GatesLeft() : room->EnemiesLeft(),
            .deaths = witness->Deaths(),
            .bounces = witness->Bounces() - earlierBounces,
            .seconds = std::max(static_cast<float>(Time::Now() - lastShot) - witness->QuietFor(), 0.0F),
            .changes = witness->Changes(),
            .signature = witness->Signature()};
}

Result Playtester::Play(LevelId level, const Plan& plan, float patience) {
    Begin(level);
    return Continue(plan, patience);
}

}  // namespace levels
