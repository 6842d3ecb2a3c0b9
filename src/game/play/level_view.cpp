/*
 * Fits a world's scenery to the camera's width and shakes the drawn view after a blast. The shake
 * is a routine that an explosion or a wired call starts afresh. Its movement goes through ShiftBy,
 * which keeps `shift` and the draw offsets of this object and the background in step.
 */
#include "game/play/level_view.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/game_actions.hpp"

namespace game {
namespace {

constexpr float BACKGROUND_TO_VIEW_WIDTH = 1.5F;

}  // namespace

void LevelBackgroundManager::Describe(Schema<LevelBackgroundManager>& schema) {
    schema.Field("levelBackgrounds", &LevelBackgroundManager::levelBackgrounds);
}

void LevelBackgroundManager::SetBackground(int worldId) {
    auto& backgroundRenderer = Object().Get<SpriteRenderer>();
    backgroundRenderer.sprite = ForWorld(levelBackgrounds, worldId);
    const float viewWidth = Camera::Main()->HalfExtents().x * 2;
    // Needs the new sprite in place, since its width is the divisor. A view 10 wide and a sprite 5
    // wide give 10 * 1.5 / 5 = 3.
    Object().SetLocalScale(viewWidth * BACKGROUND_TO_VIEW_WIDTH / backgroundRenderer.sprite.Bounds().Size().x);
}

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("shakeRange", &CameraShake::shakeRange)
        .Field("shakeTime", &CameraShake::shakeTime)
        .Field("shakeSpeed", &CameraShake::shakeSpeed)
        .Field("background", &CameraShake::background)
        .Operation("StartShake", &CameraShake::StartShake);
}

void CameraShake::OnCreated() {
    GameActions::OnExplosionBoxDestroyed.Subscribe(this, &CameraShake::StartShake);
}

void CameraShake::OnDisabled() {
    ShiftBy({});
}

void CameraShake::StartShake() {
    // Two shakes at once would both move `shift`. The new one carries on from where the old one
    // stopped, as `shift` is not reset here.
    StopRoutines();
    Start(Shake());
}

Routine CameraShake::Shake() {
    Vec2 direction = Normalized(CosmeticRandom().InsideUnitCircle() * shakeRange - shift);
    for (float elapsed = 0; elapsed <= shakeTime; elapsed += Time::Delta()) {
        const float radius = (1 - Progress(elapsed, shakeTime)) * shakeRange;
        // The allowed circle shrinks as time passes. Once the shift touches or passes its edge, a
        // heading towards a random point inside turns it back.
        if (Length(shift) >= radius) direction = Normalized(CosmeticRandom().InsideUnitCircle() * radius - shift);
        ShiftBy(shift + direction * shakeSpeed * Time::Delta());
        co_await NextFrame();
    }
    // The last step may leave a small shift, which would otherwise stay for good.
    ShiftBy({});
}

// Only the drawing moves: where the camera stands decides what a touch aims at and where the pitch ends.
void CameraShake::ShiftBy(Vec2 offset) {
    shift = offset;
    for (SceneObject* shaken : {&Object(), background ? &background->Object() : nullptr}) {
        if (!shaken) continue;
        if (shift == Vec2()) {
            shaken->ClearDrawOffset();
        } else {
            shaken->SetDrawOffset(shift, 0);
        }
    }
}

}  // namespace game
