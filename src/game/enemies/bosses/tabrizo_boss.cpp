/*
 * Runs the fight as coroutines. KeepTazing waits once, then starts round after round through
 * ToggleWalls, which picks walls by tazingType and starts a separate ToggleSpecificWall for each,
 * so a wall switches itself off while the loop waits. A ball clears isTazing, and the loop ends
 * when it next tests that flag.
 */
#include "game/enemies/bosses/tabrizo_boss.hpp"

namespace game {

void TabrizoBoss::Describe(Schema<TabrizoBoss>& schema) {
    schema.Extends<Boss>()
        .Field("ElectricWalls", &TabrizoBoss::ElectricWalls)
        .Field("tazingType", &TabrizoBoss::tazingType)
        .Field("InitialDelay", &TabrizoBoss::InitialDelay)
        .Field("WaitTime", &TabrizoBoss::WaitTime)
        .Field("ToggleTime", &TabrizoBoss::ToggleTime)
        .Operation("OnBulletHit", &TabrizoBoss::OnBulletHit)
        .Operation("ToggleWalls", &TabrizoBoss::ToggleWalls);
}

Routine TabrizoBoss::KeepTazing() {
    co_await Seconds(InitialDelay);
    while (isTazing) {
        ToggleWalls();
        // The first wait spans the time the walls are live and the second the pause after it: with
        // ToggleTime 2 and WaitTime 3, a round starts every 5 seconds.
        co_await Seconds(ToggleTime);
        co_await Seconds(WaitTime);
    }
}

void TabrizoBoss::ToggleWalls() {
    // Besides skipping the animation, this keeps the modulo below from dividing by zero.
    if (ElectricWalls.empty()) return;
    Animate("Zap");
    switch (tazingType) {
        case TabrizoTazingType::DEFAULT:
            for (const auto& wall : ElectricWalls) Start(ToggleSpecificWall(wall));
            break;
        case TabrizoTazingType::RANDOM: Start(ToggleSpecificWall(GameRandom().Pick(ElectricWalls))); break;
        case TabrizoTazingType::SEQUENCE:
            // lastInSequence holds the wall to use now, not the one used last: three walls go 0,
            // 1, 2, 0.
            Start(ToggleSpecificWall(ElectricWalls[lastInSequence]));
            lastInSequence = (lastInSequence + 1) % ElectricWalls.size();
            break;
    }
}

Routine TabrizoBoss::ToggleSpecificWall(Ref<ElectricWall> targetWall) {
    if (targetWall) targetWall->SetElectricityActive(true);
    co_await Seconds(ToggleTime);
    if (targetWall) targetWall->SetElectricityActive(false);
}

void TabrizoBoss::OnBulletHit() {
    // The exchange lets only the first hit reach Defeat.
    if (std::exchange(isTazing, false)) Defeat("Tabrizo");
}

}  // namespace game
