/*
 * Declares the component that aims and fires in ball mode, with its aim handlers private and
 * ShootBullet open to other callers.
 */
#pragma once

#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/play/ball.hpp"
#include "game/play/shot_listeners.hpp"

namespace game {

/// Ball mode: a straight line follows the finger, and a ball leaves along it on release.
class CharacterShootingLine final : public Component {
public:
    static void Describe(Schema<CharacterShootingLine>& schema);

    Vec2 ShootingPoint() const { return shootPoint->Position(); }
    void ShootBullet(Vec2 direction);

private:
    void OnCreated() override;

    void OnAimBegin(Vec2 point);
    void OnAimUpdate(Vec2 point);
    void OnAimEnd(Vec2 point);
    void HideLine() { aimLine->SetEnabled(false); }
    // Its length does not depend on how far away the finger is, so distance never changes the
    // shot.
    Vec2 DirectionTo(Vec2 point) const { return Normalized(point - shootPoint->Position()); }
    void PlaceNextBall();

    Ref<LineRenderer> aimLine;
    Ref<SceneObject> shootPoint;
    Template<BallBehaviour> bulletPrefab;
    Ref<SpriteRenderer> ballRenderer;
    Ref<GunFireParticles> gunParticles;

    // Balls still to be shot, lowered by ShootBullet.
    int ballsCount = 0;
    // Kept so that PlaceNextBall can stop a pop still running.
    TweenHandle nextBall;
};

}  // namespace game
