/*
 * Turns a channel of an animation clip into a pair of functions that read and write one property
 * of a scene object. Each value travels as a three-part `Sample`, with unused parts at 0. The
 * component is looked up once, when the pair is made. Pairs for a component check that it still
 * exists, while those for the object itself hold a bare reference and rely on it staying alive.
 */
#include "engine/animation/animated_property.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace engine {
namespace {

/// A property of a component, which may be removed while its object lives on.
template <class Owner, class Get, class Set>
AnimatedProperty OnComponent(Owner& component, Get get, Set set) {
    // Once the component is gone, reading gives a default sample and writing does nothing.
    return {[owner = Ref(component), get] { return owner ? get(*owner) : Sample(); },
            [owner = Ref(component), set](Sample value) {
                if (owner) set(*owner, value);
            }};
}

AnimatedProperty AnchoredPositionOf(UiRect& rect) {
    return OnComponent(
        rect, [](UiRect& owner) { return Sample(owner.AnchoredPosition(), 0); },
        [](UiRect& owner, Sample value) { owner.SetAnchoredPosition(Vec2(value)); });
}

template <class Tinted>
AnimatedProperty ColorOf(Tinted& tinted) {
    return OnComponent(
        tinted, [](Tinted& owner) { return Sample(owner.color.r, owner.color.g, owner.color.b); },
        [](Tinted& owner, Sample value) {
            // Clamped because a curve may overshoot: 1.2 is stored as 1. The alpha is left alone,
            // since another channel may drive it.
            owner.color = {Clamp01(value.x), Clamp01(value.y), Clamp01(value.z), owner.color.a};
        });
}

template <class Tinted>
AnimatedProperty AlphaOf(Tinted& tinted) {
    return OnComponent(
        tinted, [](Tinted& owner) { return Sample(owner.color.a, 0, 0); },
        [](Tinted& owner, Sample value) { owner.color.a = Clamp01(value.x); });
}

// As a plain function this overload is preferred to the template above when the owner is a canvas
// group.
AnimatedProperty AlphaOf(CanvasGroup& group) {
    return OnComponent(
        group, [](CanvasGroup& owner) { return Sample(owner.Alpha(), 0, 0); },
        [](CanvasGroup& owner, Sample value) { owner.SetAlpha(value.x); });
}

// The sprite channel carries an index into the choices, or `NO_CHOICE` for the object's own
// sprite. Showing A with choices B and C, a value of 1 remembers A and shows C, 0 then shows B,
// and `NO_CHOICE` puts A back and forgets it. The next key remembers afresh what it finds.
template <class Picture>
AnimatedProperty SpriteOf(Picture& picture, const Channel& channel) {
    std::vector<Sprite> choices;
    for (const Value& choice : channel.choices) choices.push_back(choice.As<Sprite>());
    // Whatever it shows when the first key replaces it is what it goes back to.
    const auto displaced = std::make_shared<std::optional<Sprite>>();
    // Reading always gives `NO_CHOICE`, which makes the rest value mean the object's own sprite.
    return OnComponent(
        picture, [](Picture&) { return Channel::NO_CHOICE; },
        [choices, displaced](Picture& owner, Sample value) {
            if (!*displaced) *displaced = owner.sprite;
            owner.sprite = value == Channel::NO_CHOICE ? *std::exchange(*displaced, std::nullopt)
                                                       : choices[static_cast<std::size_t>(value.x)];
        });
}

}  // namespace

AnimatedProperty AnimatedProperty::Of(SceneObject& object, const Channel& channel) {
    switch (channel.property) {
        case Property::Position:
            if (auto* rect = object.Find<UiRect>()) return AnchoredPositionOf(*rect);
            return {[&object] { return Sample(object.LocalPosition(), 0); },
                    [&object](Sample value) { object.SetLocalPosition(Vec2(value)); }};
        case Property::Angle:
            return {[&object] { return Sample(object.LocalAngle(), 0, 0); },
                    [&object](Sample value) { object.SetLocalAngle(value.x); }};
        case Property::Scale:
            return {[&object] { return Sample(object.LocalScale(), 0); },
                    [&object](Sample value) { object.SetLocalScale(Vec2(value)); }};
        case Property::Active:
            // Any value other than 0 switches the object on, so a blend at 0.5 counts as active.
            return {[&object] { return Sample(object.IsActiveSelf(), 0, 0); },
                    [&object](Sample value) { object.SetActive(value.x != 0); }};
        case Property::Color:
            if (auto* graphic = object.Find<UiGraphic>()) return ColorOf(*graphic);
            if (auto* renderer = object.Find<Renderer>()) return ColorOf(*renderer);
            break;
        case Property::Alpha:
            // The group comes first, so an object with both a group and a graphic has the group's
            // alpha driven.
            if (auto* group = object.Find<CanvasGroup>()) return AlphaOf(*group);
            if (auto* graphic = object.Find<UiGraphic>()) return AlphaOf(*graphic);
            if (auto* renderer = object.Find<Renderer>()) return AlphaOf(*renderer);
            break;
        case Property::Sprite:
            if (auto* image = object.Find<UiImage>()) return SpriteOf(*image, channel);
            if (auto* renderer = object.Find<SpriteRenderer>()) return SpriteOf(*renderer, channel);
            break;
        case Property::Frame: break;
    }
    // Reached when no suitable component was found, and always for `Frame`. It must not return, as
    // there is no property to give back.
    channel.mention.Fail("'{}' has nothing that '{}' could drive", object.Name(), channel.mention.Key());
}

}  // namespace engine
