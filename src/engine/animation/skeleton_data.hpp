#pragma once

#include "engine/animation/clip.hpp"
#include "engine/core/pose.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// A cut-out figure: bones, the slots that hang drawings on them, and its animations (see clip.hpp).
///
///     bones:                                  # parents first
///       root: {}
///       head: {parent: root, at: [0, 1.6], angle: 0}
///     slots:                                  # back to front
///       face: {bone: head, sprite: Sprites/Head, skinned: true}
///       eyes:
///         bone: head
///         attachment: plain                   # the one shown at first
///         attachments:
///           plain: {open: Sprites/Eyes, shut: Sprites/EyesShut}   # frames; the first is at rest
///           patch: Sprites/EyePatch
///     skins: {skin000: Home}                  # a palette for the skinned slots; the first is worn at first
///     animations:
///       nod: {events: {0.2: [nodded]}, tracks: {head.turn: {0: 0, 0.2: -9, 0.5: 0}, eyes.frame: {0.2: shut}}}
struct SkeletonData {
    struct Placing {
        Vec2 position{};
        float angle = 0;
        Vec2 scale{1, 1};
    };
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Placing rest;
    };
    struct Frame {
        std::string name;
        /// One for each skin in a skinned slot, else just one.
        std::vector<Sprite> sprites;
    };
    struct Attachment {
        const Frame& FrameOrFirst(std::string_view frame) const;

        std::string name;
        std::vector<Frame> frames;
    };
    struct Slot {
        const Attachment* Find(std::string_view attachment) const;

        std::string name;
        std::size_t bone = 0;
        std::vector<Attachment> attachments;
        std::string firstAttachment;
    };

    std::optional<std::size_t> BoneIndex(std::string_view name) const;
    std::optional<std::size_t> SlotIndex(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> skins;
    ClipSet animations;
    /// For each channel of the animations, its bone, or its slot if it drives a frame.
    std::vector<std::size_t> channelTargets;
    /// For each event of the animations, the names that it raises.
    std::vector<std::vector<std::string>> eventNames;
};

void Read(const Value& value, SkeletonData& data);

}  // namespace engine
