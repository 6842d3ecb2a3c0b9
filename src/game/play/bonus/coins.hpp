#pragma once

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// Counts the coins of a bonus stage on the HUD, and jumps with each one.
class CoinsCounter final : public Component {
public:
    static void Describe(Schema<CoinsCounter>& schema);

    int CoinsCount() const { return counterValue; }
    void IncrementCounter();
    void UpdateCounter() const { CounterText->SetText(std::to_string(counterValue)); }

private:
    static constexpr float SCALE_HOLD_TIME = 0.02F;
    static constexpr float ROTATION_HOLD_TIME = 0.05F;

    void OnCreated() override;
    void OnFrame() override;

    float plankScaleModifier = 1;
    float imageScaleModifier = 1;
    float plankMaxScale = 1;
    float imageMaxScale = 1;
    float angleGain = 0;
    float plankMaxAngle = 0;
    // How fast each comes back to rest.
    float plankScaleRetractModifier = 0;
    float imageScaleRetractModifier = 0;
    float plankRotationRetractModifier = 0;
    Ref<SceneObject> CounterPlank;
    Ref<SceneObject> CounterImage;
    Ref<UiText> CounterText;

    int counterValue = 0;
    float scaleDelay = SCALE_HOLD_TIME;
    float rotationDelay = ROTATION_HOLD_TIME;
    Vec2 baseScale{1, 1};
    float baseRotation = 0;
};

/// A collected coin on its way to the counter.
class CoinTrail final : public Component {
public:
    static void Describe(Schema<CoinTrail>& schema);

    void SetRandomValues();
    void DestroyTrail();

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<ParticleSystem> TrailParticles;
    /// How far it flies in each frame.
    float maxDistanceDelta = 1;

    Vec2 destination{};
    bool stopMovment = false;
};

/// A coin that bobs in the air until something touches it.
class CollectibleCoinBehaviour final : public Component {
public:
    static void Describe(Schema<CollectibleCoinBehaviour>& schema);

    /// Counts it and sends it flying.
    void DestroyCoin();

    Ref<CoinsCounter> coinsCounter;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Template<ParticleSystem> explosionParticles;
    Template<CoinTrail> coinTrail;
    float animationAmplitude = 0;

    Ref<SpriteRenderer> coinSR;
};

/// Tells the coins below it which counter is theirs.
class CoinsContainer final : public Component {
public:
    static void Describe(Schema<CoinsContainer>& schema);

private:
    void OnFirstFrame() override;

    /// By default the scene's.
    Ref<CoinsCounter> coinsCounter;
};

}  // namespace game
