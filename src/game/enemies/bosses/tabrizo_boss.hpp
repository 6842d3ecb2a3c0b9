#pragma once

#include "game/enemies/bosses/boss.hpp"
#include "game/props/electric_wall.hpp"

namespace game {

/// Which walls one round switches: all, any one, or the next one.
enum class TabrizoTazingType { DEFAULT, RANDOM, SEQUENCE };

/// The electrician, who switches electric walls on and off until a ball stops him.
class TabrizoBoss final : public Boss {
public:
    static void Describe(Schema<TabrizoBoss>& schema);

    void OnBulletHit();
    void ToggleWalls();
    Routine ToggleSpecificWall(Ref<ElectricWall> targetWall);

private:
    void OnFirstFrame() override { Start(KeepTazing()); }

    Routine KeepTazing();

    std::vector<Ref<ElectricWall>> ElectricWalls;
    TabrizoTazingType tazingType = TabrizoTazingType::DEFAULT;
    std::size_t lastInSequence = 0;
    float InitialDelay = 0;
    float WaitTime = 0;
    float ToggleTime = 0;
    bool isTazing = true;
};

}  // namespace game
