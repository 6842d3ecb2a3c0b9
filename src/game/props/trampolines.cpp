/*
 * Resizes two kinds of bouncing surface and shows their bounces. Both clamp the wanted width to
 * their limits and pass it on to their sprites and colliders, so that drawing and physics change
 * together. One starts an animation on a contact that is fast enough; the other reacts to a body
 * entering its trigger, swaps its sprite and books a delayed call to swap it back. Neither sets a
 * body's velocity here.
 */
#include "game/props/trampolines.hpp"

#include "engine/physics/contact.hpp"
#include "engine/physics/rigid_body.hpp"

namespace game {
namespace {

constexpr float MIN_BOUNCE_SPEED = 0.5F;
constexpr float SQUASH_TIME = 0.1F;

// A template, since it serves both sprite renderers and box colliders through nothing but their
// `Size` and `SetSize`. The height is kept.
template <class Sized>
void SetWidth(Sized& part, float width) {
    part.SetSize({width, part.Size().y});
}

template <class Trampoline>
bool HasSizeRange(const Trampoline& trampoline) {
    // `std::clamp` in `SetSize` is undefined when the lower limit is above the upper one. Equal
    // limits are allowed and fix the width.
    return trampoline.MinTrampolineSize() <= trampoline.MaxTrampolineSize();
}

constexpr std::string_view NO_SIZE_RANGE = "minTrampolineSize is above maxTrampolineSize";

}  // namespace

void TrampolineBehaviour::Describe(Schema<TrampolineBehaviour>& schema) {
    using Self = TrampolineBehaviour;
    schema.Field("minTrampolineSize", &Self::minTrampolineSize)
        .Field("maxTrampolineSize", &Self::maxTrampolineSize)
        .Field("trampolineSize", &Self::trampolineSize)
        .Field("topSpriteSizeOffset", &Self::topSpriteSizeOffset)
        .Field("springSpriteSizeOffset", &Self::springSpriteSizeOffset)
        .Field("bouncyCollider", &Self::bouncyCollider)
        .Field("topSpriteRenderer", &Self::topSpriteRenderer)
        .Field("frameSpriteRenderer", &Self::frameSpriteRenderer)
        .Field("springSpriteRenderer", &Self::springSpriteRenderer)
        .Field("animator", &Self::animator)
        .Field("trampolineSound", &Self::trampolineSound)
        .Operation("SetSize", &Self::SetSize)
        .Require(HasSizeRange<Self>, NO_SIZE_RANGE);
}

void TrampolineBehaviour::SetSize(float size) {
    trampolineSize = std::clamp(size, minTrampolineSize, maxTrampolineSize);
    // With limits of 2 and 7, a wish for 9 becomes 7. A top offset of 0.5 then draws the top 7.5
    // wide, while the collider stays at 7.
    SetWidth(*topSpriteRenderer, trampolineSize + topSpriteSizeOffset);
    SetWidth(*frameSpriteRenderer, trampolineSize);
    SetWidth(*springSpriteRenderer, trampolineSize + springSpriteSizeOffset);
    SetWidth(*bouncyCollider, trampolineSize);
}

void TrampolineBehaviour::OnContactBegin(const Contact& contact) {
    // Keeps a body that merely rests or settles on the mat from setting off the animation and the
    // sound; exactly 0.5 still counts as resting.
    if (contact.Speed() <= MIN_BOUNCE_SPEED) return;
    animator->SetTrigger("Bounce");
    trampolineSound->Play();
}

void TrampolineTovik::Describe(Schema<TrampolineTovik>& schema) {
    using Self = TrampolineTovik;
    schema.Field("trampolineSize", &Self::trampolineSize)
        .Field("minTrampolineSize", &Self::minTrampolineSize)
        .Field("maxTrampolineSize", &Self::maxTrampolineSize)
        .Field("NormalSprite", &Self::NormalSprite)
        .Field("SquashedSprite", &Self::SquashedSprite)
        .Field("SRenderer", &Self::SRenderer)
        .Field("bouncingCollider", &Self::bouncingCollider)
        .Field("bounceSound", &Self::bounceSound)
        .Operation("SetSize", &Self::SetSize)
        .Require(HasSizeRange<Self>, NO_SIZE_RANGE);
}

void TrampolineTovik::OnCreated() {
    // Fetched before `SetSize`, which writes to this collider.
    detectionCollider = Object().Get<BoxCollider>();
    SetSize(trampolineSize);
}

void TrampolineTovik::SetSize(float size) {
    trampolineSize = std::clamp(size, minTrampolineSize, maxTrampolineSize);
    SetWidth(*SRenderer, trampolineSize);
    SetWidth(*detectionCollider, trampolineSize);
    SetWidth(*bouncingCollider, trampolineSize);
}

void TrampolineTovik::OnTriggerEnter(Collider& other) {
    const RigidBody* body = other.Body();
    // A body that enters during a bounce is ignored, so it neither repeats the sound nor books a
    // second end.
    if (!body || isBouncing) return;
    SRenderer->sprite = SquashedSprite;
    // A slow body has come to lie on it, and keeps it squashed.
    if (Length(body->Velocity()) <= MIN_BOUNCE_SPEED) return;

    isBouncing = true;
    if (bounceSound) bounceSound->Play();
    CallAfter(SQUASH_TIME, &TrampolineTovik::EndBounce);
}

void TrampolineTovik::EndBounce() {
    // The one place that puts the normal sprite back. After a slow body has squashed the cushion,
    // it stays so until a faster one starts a bounce that ends here.
    SRenderer->sprite = NormalSprite;
    isBouncing = false;
}

}  // namespace game
