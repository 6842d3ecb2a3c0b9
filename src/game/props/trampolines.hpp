/*
 * Holds the width, the limits and the sprites and colliders that follow them for two resizable
 * bouncers. Each applies its stored width by itself, one on its first frame and the other at
 * creation. Later changes go through `SetSize`, which replaces the stored width with the clamped
 * one.
 */
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// A sprung mat of any width. The bounce itself comes from its collider's material.
class TrampolineBehaviour final : public Component {
public:
    static void Describe(Schema<TrampolineBehaviour>& schema);

    void SetSize(float size);
    // Both limits are public for the range check that the schema requires.
    float MinTrampolineSize() const { return minTrampolineSize; }
    float MaxTrampolineSize() const { return maxTrampolineSize; }

private:
    void OnFirstFrame() override { SetSize(trampolineSize); }
    void OnContactBegin(const Contact& contact) override;

    float minTrampolineSize = 2;
    float maxTrampolineSize = 7;
    // Below the default minimum of 2, so if neither is changed the first frame raises it to 2.
    float trampolineSize = 1.2F;
    // Both offsets are added to the drawn widths only; the collider does not get them.
    float topSpriteSizeOffset = 0;
    float springSpriteSizeOffset = 0;
    Ref<BoxCollider> bouncyCollider;
    Ref<SpriteRenderer> topSpriteRenderer;
    Ref<SpriteRenderer> frameSpriteRenderer;
    Ref<SpriteRenderer> springSpriteRenderer;
    Ref<Animator> animator;
    Ref<AudioSource> trampolineSound;
};

/// A bouncy cushion that looks squashed for a moment when a body comes into its trigger.
class TrampolineTovik final : public Component {
public:
    static void Describe(Schema<TrampolineTovik>& schema);

    void SetSize(float size);
    float TrampolineSize() const { return trampolineSize; }
    float MinTrampolineSize() const { return minTrampolineSize; }
    float MaxTrampolineSize() const { return maxTrampolineSize; }

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    void EndBounce();

    float trampolineSize = 1;
    float minTrampolineSize = 1.2F;
    float maxTrampolineSize = 5;
    Sprite NormalSprite;
    Sprite SquashedSprite;
    Ref<SpriteRenderer> SRenderer;
    Ref<BoxCollider> bouncingCollider;
    Ref<AudioSource> bounceSound;

    // Found on its own object at creation, whereas `bouncingCollider` is set through the schema.
    Ref<BoxCollider> detectionCollider;
    // True from a fast entry until `EndBounce`.
    bool isBouncing = false;
};

}  // namespace game
