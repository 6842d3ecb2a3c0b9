/*
 * Turns a skeleton's written description into a SkeletonData in which bones, slots and channel
 * targets are linked by index. Read passes the value to a SkeletonReader, which fills the caller's
 * object section by section and looks names up in what it has filled so far. A mistake is reported
 * through Fail on the value that mentions it. The lookups by name serve both the reader and users
 * of the finished data.
 */
#include "engine/animation/skeleton_data.hpp"

namespace engine {
namespace {

// Searches from the front, so the first of several equal names wins. An empty list gives nullopt.
template <class Named>
std::optional<std::size_t> IndexByName(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? std::nullopt : std::optional<std::size_t>(found - all.begin());
}

// Joins the sprite's path and the palette's text: Sprites/Head with the skin {skin000: Home} loads
// "Sprites/Head@Home". A failed load is reported on the palette's line, a missing sprite on the
// drawing's.
Sprite Recoloured(const Value& drawing, const Value& palette) {
    const auto plain = drawing.As<Sprite>();
    if (!plain) drawing.Fail("a skinned slot needs a sprite");
    try {
        return Sprite::Load(plain.Path() + "@" + palette.Text());
    } catch (const DataError& failure) {
        palette.Fail("{}", failure.what());
    }
}

/// Reads the sections of a skeleton's file, each of which builds on those before it.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : data(data) {}

    // Appends to the lists in data, so it expects them to be empty.
    void ReadAll(const Value& written) {
        AllowOnly(written, {"bones", "slots", "skins", "animations"});
        // Skins come first because ReadFrames needs every palette when the slots are read. Both
        // lists grow together, so a skin's index is also the index of its sprite in a skinned
        // frame.
        for (const Value& skin : Section(written, "skins")) {
            data.skins.push_back(skin.Key());
            palettes.push_back(skin);
        }
        // Added one at a time, so that a bone finds only earlier ones as its parent. A parent's
        // index is therefore always lower than its child's, and cycles cannot occur.
        for (const Value& bone : Section(written, "bones")) data.bones.push_back(ReadBone(bone));
        for (const Value& slot : Section(written, "slots")) data.slots.push_back(ReadSlot(slot));
        for (const Value& animation : Section(written, "animations")) data.animations.Add(animation);
        // Needs the finished bones and slots. One entry per channel, in the same order, keeps the
        // two lists parallel.
        for (const Channel& channel : data.animations.Channels()) data.channelTargets.push_back(TargetOf(channel));
        for (const Value& event : data.animations.Events()) Read(event, data.eventNames.emplace_back());
    }

private:
    // A section that is left out counts as empty.
    static std::vector<Value> Section(const Value& written, std::string_view key) {
        const std::optional<Value> section = written.Find(key);
        return section ? section->Entries() : std::vector<Value>();
    }

    std::size_t BoneNamed(std::string_view name, const Value& mention) const {
        const std::optional<std::size_t> bone = data.BoneIndex(name);
        if (!bone) mention.Fail("there is no bone '{}' above this line", name);
        return *bone;
    }

    SkeletonData::Bone ReadBone(const Value& written) const {
        AllowOnly(written, {"parent", "at", "angle"});
        SkeletonData::Bone bone{.name = written.Key()};
        if (const auto parent = written.Find("parent")) bone.parent = BoneNamed(parent->Text(), *parent);
        if (const auto position = written.Find("at")) Read(*position, bone.rest.position);
        if (const auto angle = written.Find("angle")) Read(*angle, bone.rest.angle);
        return bone;
    }

    SkeletonData::Slot ReadSlot(const Value& written) const {
        AllowOnly(written, {"bone", "skinned", "sprite", "attachment", "attachments"});
        const std::optional<Value> bone = written.Find("bone");
        if (!bone) written.Fail("the slot '{}' needs a bone", written.Key());
        SkeletonData::Slot slot{.name = written.Key(), .bone = BoneNamed(bone->Text(), *bone)};

        bool skinned = false;
        if (const auto flag = written.Find("skinned")) Read(*flag, skinned);
        // The short form makes one attachment named after the slot and shows it first: face with
        // sprite Sprites/Head gets an attachment "face".
        if (const auto sprite = written.Find("sprite")) {
            slot.attachments.push_back({slot.name, ReadFrames(*sprite, skinned)});
            slot.firstAttachment = slot.name;
        }
        for (const Value& attachment : Section(written, "attachments")) {
            slot.attachments.push_back({attachment.Key(), ReadFrames(attachment, skinned)});
        }
        // Checked after both forms are read, so it can name either and overrides the short form's
        // choice. With neither a sprite nor this field, firstAttachment stays empty.
        if (const auto first = written.Find("attachment")) {
            slot.firstAttachment = first->Text();
            if (!slot.Find(first->Text())) first->Fail("'{}' has no attachment '{}'", slot.name, first->Text());
        }
        return slot;
    }

    std::vector<SkeletonData::Frame> ReadFrames(const Value& written, bool skinned) const {
        std::vector<SkeletonData::Frame> frames;
        // A map gives one frame per entry, as in {open: .., shut: ..}. Anything else is a single
        // frame named by its own key, so patch: Sprites/EyePatch has the frame "patch".
        for (const Value& frame : written.IsMap() ? written.Entries() : std::vector{written}) {
            auto& sprites = frames.emplace_back(SkeletonData::Frame{.name = frame.Key()}).sprites;
            // A skinned slot in a skeleton without skins keeps its plain sprite.
            if (!skinned || palettes.empty()) {
                sprites.push_back(frame.As<Sprite>());
                continue;
            }
            for (const Value& palette : palettes) sprites.push_back(Recoloured(frame, palette));
        }
        // An empty map ends up here. FrameOrFirst relies on there being at least one frame.
        if (frames.empty()) written.Fail("an attachment needs a sprite");
        return frames;
    }

    // The result is a slot index for Frame and a bone index for the other properties, so it means
    // nothing without the channel's property.
    std::size_t TargetOf(const Channel& channel) const {
        switch (channel.property) {
            case Property::Position:
            case Property::Angle:
            case Property::Scale: return BoneNamed(channel.target, channel.mention);
            case Property::Frame: return SlotWithFrames(channel);
            default: channel.mention.Fail("a skeleton cannot animate '{}'", channel.mention.Key());
        }
    }

    std::size_t SlotWithFrames(const Channel& channel) const {
        const std::optional<std::size_t> slot = data.SlotIndex(channel.target);
        if (!slot) channel.mention.Fail("there is no slot '{}'", channel.target);
        // One attachment with the frame is enough: "shut" may exist in plain and be absent from
        // patch. The check catches names that no attachment of the slot has.
        for (const Value& frame : channel.choices) {
            const auto hasIt = [&](const auto& attachment) {
                return IndexByName(attachment.frames, frame.Text()).has_value();
            };
            if (std::ranges::none_of(data.slots[*slot].attachments, hasIt)) {
                frame.Fail("nothing in '{}' has a frame '{}'", channel.target, frame.Text());
            }
        }
        return *slot;
    }

    static void AllowOnly(const Value& written, std::initializer_list<std::string_view> fields) {
        for (const Value& entry : written.Entries()) {
            if (std::ranges::count(fields, entry.Key()) == 0) entry.Fail("unknown field '{}'", entry.Key());
        }
    }

    SkeletonData& data;
    // Parallel to data.skins.
    std::vector<Value> palettes;
};

}  // namespace

// An attachment without the wanted frame shows its first: "shut" asked of patch gives index 0, its
// only frame.
const SkeletonData::Frame& SkeletonData::Attachment::FrameOrFirst(std::string_view frame) const {
    return frames[IndexByName(frames, frame).value_or(0)];
}

// The pointer leads into attachments and is valid only until that list changes.
const SkeletonData::Attachment* SkeletonData::Slot::Find(std::string_view attachment) const {
    const std::optional<std::size_t> index = IndexByName(attachments, attachment);
    return index ? &attachments[*index] : nullptr;
}

std::optional<std::size_t> SkeletonData::BoneIndex(std::string_view name) const {
    return IndexByName(bones, name);
}

std::optional<std::size_t> SkeletonData::SlotIndex(std::string_view name) const {
    return IndexByName(slots, name);
}

void Read(const Value& value, SkeletonData& data) {
    SkeletonReader(data).ReadAll(value);
}

}  // namespace engine
