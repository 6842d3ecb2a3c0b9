/*
 * Aims and fires balls in a straight line, and keeps the ball at the character's foot in step with
 * what is left. Aim events from the InputController on the same object show and turn the line; on
 * release OnAimEnd fires through ShootBullet and hides the line. ShootBullet can also be called
 * directly, without any aiming. It counts ballsCount down, and that count decides whether another
 * ball pops up.
 */
#include "game/play/character_shooting_line.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/foundation/globals.hpp"
#include "game/play/input_controller.hpp"

namespace game {
namespace {

constexpr float AIM_LINE_LENGTH = 45;
// The spot stays empty while the leg swings through it.
constexpr TweenOptions NEXT_BALL_POP{.time = 0.18F, .delay = 0.2F, .ease = Ease::OutBack};

}  // namespace

void CharacterShootingLine::Describe(Schema<CharacterShootingLine>& schema) {
    schema.Field("aimLine", &CharacterShootingLine::aimLine)
        .Field("shootPoint", &CharacterShootingLine::shootPoint)
        .Field("bulletPrefab", &CharacterShootingLine::bulletPrefab)
        .Field("ballRenderer", &CharacterShootingLine::ballRenderer)
        .Field("gunParticles", &CharacterShootingLine::gunParticles);
}

void CharacterShootingLine::OnCreated() {
    auto& input = Object().Get<InputController>();
    input.AimBegin.Subscribe(this, &CharacterShootingLine::OnAimBegin);
    input.AimUpdate.Subscribe(this, &CharacterShootingLine::OnAimUpdate);
    input.AimEnd.Subscribe(this, &CharacterShootingLine::OnAimEnd);
    input.AimInterrupted.Subscribe(this, &CharacterShootingLine::HideLine);

    aimLine->SetPosition(0, shootPoint->Position());
    HideLine();
    const LevelData* level = Globals::instance()->gameData.LevelData();
    // Without level data the count falls back to the normal number of bullets, so the scene still
    // works.
    ballsCount = level ? level->AllBullets() : GameData::NORMAL_BULLETS;
}

void CharacterShootingLine::OnAimBegin(Vec2 point) {
    // The line is turned before it is enabled, or it would show the previous aim for a moment.
    OnAimUpdate(point);
    aimLine->SetEnabled(true);
}

void CharacterShootingLine::OnAimUpdate(Vec2 point) {
    // The start is set again on each update, so the line follows a shoot point that moves.
    aimLine->SetPosition(0, shootPoint->Position());
    aimLine->SetPosition(1, shootPoint->Position() + DirectionTo(point) * AIM_LINE_LENGTH);
}

void CharacterShootingLine::OnAimEnd(Vec2 point) {
    // Without a direction the ball would hang in the air for ever.
    if (const Vec2 direction = DirectionTo(point); direction != Vec2()) ShootBullet(direction);
    HideLine();
}

void CharacterShootingLine::ShootBullet(Vec2 direction) {
    BallBehaviour& ball = bulletPrefab.Instantiate({.position = shootPoint->Position(), .angle = shootPoint->Angle()});
    ball.ShootBullet(direction);
    --ballsCount;
    GameActions::OnPlayerShoot.Rise(ball.Object());
    if (gunParticles) gunParticles->Play();

    // The count is already lowered here: with 3 balls, the first two shots place another one, and
    // the third leaves 0 and hides the renderer.
    if (ballsCount > 0) {
        PlaceNextBall();
    } else {
        ballRenderer->SetEnabled(false);
    }
}

void CharacterShootingLine::PlaceNextBall() {
    const auto setScale = [this](float scale) { ballRenderer->Object().SetLocalScale(scale); };
    // Two tweens would write the same scale, so a quick second shot must end the first one.
    nextBall.Stop();
    // The tween waits 0.2 s before it grows the ball, so the scale is cleared at once. The ball is
    // full size 0.38 s after the shot.
    setScale(0);
    nextBall = Tween(0, 1, NEXT_BALL_POP, setScale);
}

}  // namespace game
