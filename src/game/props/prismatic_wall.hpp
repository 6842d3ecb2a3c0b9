#pragma once

#include "game/prelude.hpp"

namespace game {

class BallBehaviour;

/// A trigger along its object's y axis. A ball goes through it, with its motion along the wall reversed.
class PrismaticWall final : public Component {
public:
    static void Describe(Schema<PrismaticWall>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    /// Where the ball's line of flight meets the wall; nothing when it runs alongside or past an end.
    std::optional<Vec2> CrossingOf(const BallBehaviour& ball) const;

    Template<> crossingEffect;
};

}  // namespace game
