/*
 * Takes the image of the ball in the equipped skin set and shows it on this object's sprite
 * renderer, again whenever a skin is equipped; SetBallSkin can show another ball until then.
 */
#include "game/play/ball_sprite_adjuster.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/meta/skins_manager.hpp"

namespace game {
namespace {

const SkinData& EquippedBall() {
    // The set must hold a ball, since at() throws without one.
    return *SkinsManager::instance()->currentSkinSet.at(SkinPartType::Ball);
}

}  // namespace

Sprite BallSpriteAdjuster::GetCurrentBallSkin() {
    return EquippedBall().unlockedPreviewImage;
}

void BallSpriteAdjuster::SetCurrentBallSkin() {
    SetBallSkin(EquippedBall());
}

void BallSpriteAdjuster::SetBallSkin(const SkinData& skin) {
    Object().Get<SpriteRenderer>().sprite = skin.unlockedPreviewImage;
}

void BallSpriteAdjuster::OnEnabled() {
    SkinsManager::instance()->OnSkinEquipped.Subscribe(this, [this](const SkinData&) { SetCurrentBallSkin(); });
}

void BallSpriteAdjuster::OnDisabled() {
    // The manager may already be gone when this is disabled.
    if (const auto skins = SkinsManager::instance()) skins->OnSkinEquipped.UnsubscribeAll(this);
}

}  // namespace game
