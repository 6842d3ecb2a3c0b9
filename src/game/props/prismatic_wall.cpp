/*
 * Lets a ball through a wall but bends its path: the ball is put on the point where its line of
 * flight crosses the wall, and its velocity is then reflected there.
 */
#include "game/props/prismatic_wall.hpp"

#include "game/play/ball.hpp"

namespace game {
namespace {

constexpr float PARALLEL_TOLERANCE = 1e-4F;

}  // namespace

void PrismaticWall::Describe(Schema<PrismaticWall>& schema) {
    schema.Field("crossingEffect", &PrismaticWall::crossingEffect);
}

void PrismaticWall::OnTriggerEnter(Collider& other) {
    auto* ball = other.Object().Find<BallBehaviour>();
    const std::optional<Vec2> crossing = ball ? CrossingOf(*ball) : std::nullopt;
    if (!crossing) return;

    ball->Object().SetPosition(*crossing);
    ball->ReflectVelocity(Object().Up());
    if (crossingEffect) crossingEffect.Instantiate({.position = *crossing});
}

std::optional<Vec2> PrismaticWall::CrossingOf(const BallBehaviour& ball) const {
    const Vec2 flight = Normalized(ball.Body().Velocity());
    const Vec2 line = Object().Up();
    // Both vectors have length one, so this is the sine of the angle between them, whatever the
    // ball's speed.
    const float slant = Cross(line, flight);
    if (std::abs(slant) < PARALLEL_TOLERANCE) return std::nullopt;

    // For a wall through (0, 0) along y, a ball at (-1, 1) flying along (1, 1) gives a factor of 2
    // and so crosses at (0, 2).
    const Vec2 crossing =
        Object().Position() + line * (Cross(ball.Object().Position() - Object().Position(), flight) / slant);
    // A ball that only grazes an end would otherwise jump to a far point of the line, through any wall between.
    const Rect extent = Object().Get<Collider>().Bounds();
    return extent.Contains(crossing) ? std::optional(crossing) : std::nullopt;
}

}  // namespace game
