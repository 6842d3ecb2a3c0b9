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
    startPos = Object().Position();
    GameActions::OnExplosionBoxDestroyed.Subscribe(this, &CameraShake::StartShake);
}

void CameraShake::StartShake() {
    StopRoutines();
    Start(Shake());
}

Routine CameraShake::Shake() {
    Vec2 direction = Normalized(CosmeticRandom().InsideUnitCircle() * shakeRange - Object().Position());
    for (float elapsed = 0; elapsed <= shakeTime; elapsed += Time::Delta()) {
        const Vec2 position = Object().Position();
        const float radius = (1 - Progress(elapsed, shakeTime)) * shakeRange;
        if (Length(position) >= radius) direction = Normalized(CosmeticRandom().InsideUnitCircle() * radius - position);
        MoveTo(position + direction * shakeSpeed * Time::Delta());
        co_await NextFrame();
    }
    MoveTo(startPos);
}

void CameraShake::MoveTo(Vec2 position) const {
    Object().SetPosition(position);
    if (background) background->Object().SetPosition(position);
}

}  // namespace game
