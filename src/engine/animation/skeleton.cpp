/*
 * Keeps what differs between figures that use the same skeleton data. `SetPose` writes samples
 * into each bone's placing relative to its parent, or into a slot's frame, then multiplies the
 * placings down the bone tree into `poses`. Placings and poses run parallel to the data's bones,
 * and slots to its slots; `channelTargets` says which bone or slot a channel drives. Names are
 * looked up at the public calls, while drawing goes by index.
 */
#include "engine/animation/skeleton.hpp"

#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(fmt::format("the skeleton has no {} '{}'", kind, name));
}

}  // namespace

Skeleton::Skeleton(Asset<SkeletonData> source) : data(std::move(source)), poses(data->bones.size()) {
    // Every bone starts from its rest placing because samples only cover bones that some animation
    // drives; the others keep this placing for good.
    for (const auto& bone : data->bones) placings.push_back(bone.rest);
    for (const auto& slot : data->slots) slots.push_back({.attachment = slot.Find(slot.firstAttachment)});
    // The poses are not usable until this call has worked them out from the placings.
    SetPose(RestSamples());
}

void Skeleton::SetSkin(std::string_view name) {
    const auto found = std::ranges::find(data->skins, name);
    if (found == data->skins.end()) ThrowUnknown("skin", name);
    // Only the index changes. `SpriteOf` applies it whenever a piece is visited, so the slots need
    // no update, and an unknown name has already thrown with the old skin still in place.
    skin = found - data->skins.begin();
}

std::string_view Skeleton::Skin() const {
    // The index is 0 even when there are no skins, so it must not be used on an empty list.
    return data->skins.empty() ? std::string_view() : data->skins[skin];
}

bool Skeleton::HasAttachment(std::string_view slot, std::string_view attachment) const {
    const std::optional<std::size_t> index = data->SlotIndex(slot);
    return index && data->slots[*index].Find(attachment);
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const std::size_t index = SlotNamed(slot);
    // The search covers this slot alone: an attachment that only another slot has is unknown here.
    // Both lookups throw before anything is changed.
    const SkeletonData::Attachment* found = data->slots[index].Find(attachment);
    if (!found) ThrowUnknown("attachment", attachment);
    slots[index].attachment = found;
}

void Skeleton::ClearAttachment(std::string_view slot) {
    slots[SlotNamed(slot)].attachment = nullptr;
}

std::string_view Skeleton::AttachmentIn(std::string_view slot) const {
    const SkeletonData::Attachment* attachment = slots[SlotNamed(slot)].attachment;
    return attachment ? attachment->name : std::string_view();
}

std::vector<Sample> Skeleton::RestSamples() const {
    std::vector<Sample> samples;
    for (const Channel& channel : data->animations.Channels()) {
        // Each pass adds exactly one sample, so the size so far is the index of the present
        // channel. A case that added none would shift every target after it.
        const std::size_t target = data->channelTargets[samples.size()];
        switch (channel.property) {
            case Property::Position: samples.emplace_back(data->bones[target].rest.position, 0); break;
            case Property::Angle: samples.emplace_back(data->bones[target].rest.angle, 0, 0); break;
            case Property::Scale: samples.emplace_back(data->bones[target].rest.scale, 0); break;
            // Everything but the three bone properties is taken as a slot's frame, here and in
            // `SetPose`, so the target is then an index into the slots.
            default: samples.push_back(Channel::NO_CHOICE); break;
        }
    }
    return samples;
}

void Skeleton::SetPose(std::span<const Sample> samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Channel& channel = data->animations.Channels()[i];
        const std::size_t target = data->channelTargets[i];
        const Sample sample = samples[i];
        switch (channel.property) {
            case Property::Position: placings[target].position = Vec2(sample); break;
            case Property::Angle: placings[target].angle = sample.x; break;
            case Property::Scale: placings[target].scale = Vec2(sample); break;
            default:
                // An empty frame name stands for no choice, and the attachment's `FrameOrFirst`
                // settles what is drawn. Otherwise `x` is an index: with the choices Open and
                // Shut, 1 selects Shut.
                slots[target].frame = sample == Channel::NO_CHOICE
                                          ? std::string_view()
                                          : channel.choices[static_cast<std::size_t>(sample.x)].Text();
                break;
        }
    }
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose local(placings[i].position, placings[i].angle, placings[i].scale);
        const std::optional<std::size_t> parent = data->bones[i].parent;
        // The parent's pose must already be this pass's, so a parent has to come before its
        // children in the data's bones. A child 5 along x from an unturned, unscaled parent at 10
        // ends up at 15.
        poses[i] = parent ? poses[*parent] * local : local;
    }
}

const Pose& Skeleton::BonePose(std::string_view bone) const {
    const std::optional<std::size_t> index = data->BoneIndex(bone);
    if (!index) ThrowUnknown("bone", bone);
    return poses[*index];
}

std::size_t Skeleton::SlotNamed(std::string_view name) const {
    const std::optional<std::size_t> index = data->SlotIndex(name);
    if (!index) ThrowUnknown("slot", name);
    return *index;
}

const Sprite& Skeleton::SpriteOf(const SkeletonData::Frame& frame) const {
    // A frame with fewer sprites than there are skins uses its last one for the rest: with a
    // single sprite, skin 2 gives min(2, 0) = 0. There must be at least one sprite, as the
    // subtraction would wrap at zero.
    return frame.sprites[std::min(skin, frame.sprites.size() - 1)];
}

}  // namespace engine
