#pragma once

#include "engine/animation/skeleton_data.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

/// One figure's state: its skin, what its slots hold, its tints and its pose. An unknown name throws
/// `std::invalid_argument`, except in `HasAttachment`.
class Skeleton {
public:
    /// One drawing of the posed figure, in the figure's own space.
    struct Piece {
        const Sprite& sprite;
        const Pose& pose;
        Color color;
    };

    explicit Skeleton(Asset<SkeletonData> source);

    const SkeletonData& Data() const { return *data; }

    /// Recolours the skinned slots; attachments and tints stay.
    void SetSkin(std::string_view name);
    std::string_view Skin() const;

    bool HasAttachment(std::string_view slot, std::string_view attachment) const;
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void ClearAttachment(std::string_view slot);
    /// Empty when the slot is.
    std::string_view AttachmentIn(std::string_view slot) const;

    /// A slot is drawn in the product of the two tints.
    void SetColor(Color tint) { color = tint; }
    void SetSlotColor(std::string_view slot, Color tint) { slots[SlotNamed(slot)].color = tint; }
    Color SlotColor(std::string_view slot) const { return slots[SlotNamed(slot)].color; }

    /// These have one sample for each channel of the animations.
    std::vector<Sample> RestSamples() const;
    void SetPose(std::span<const Sample> samples);
    /// In the figure's own space.
    const Pose& BonePose(std::string_view bone) const;

    /// Visits the pieces from back to front.
    template <class Visit>
    void ForEachPiece(Visit visit) const {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const SlotState& slot = slots[i];
            if (!slot.attachment) continue;
            const Sprite& sprite = SpriteOf(slot.attachment->FrameOrFirst(slot.frame));
            visit(Piece{sprite, poses[data->slots[i].bone], color * slot.color});
        }
    }

    /// Visits every sprite that an animation can show of the figure as it is dressed now.
    template <class Visit>
    void ForEachWornSprite(Visit visit) const {
        for (const SlotState& slot : slots) {
            if (!slot.attachment) continue;
            for (const SkeletonData::Frame& frame : slot.attachment->frames) visit(SpriteOf(frame));
        }
    }

private:
    struct SlotState {
        const SkeletonData::Attachment* attachment = nullptr;
        std::string_view frame;
        Color color;
    };

    std::size_t SlotNamed(std::string_view name) const;
    const Sprite& SpriteOf(const SkeletonData::Frame& frame) const;

    Asset<SkeletonData> data;
    std::vector<SkeletonData::Placing> placings;
    std::vector<Pose> poses;
    std::vector<SlotState> slots;
    std::size_t skin = 0;
    Color color;
};

}  // namespace engine
