#pragma once

#include "engine/animation/clip_player.hpp"
#include "engine/animation/skeleton.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Shows a skeleton and plays its animations. It can be dressed and posed at any time, also while inactive.
///
///     SkeletonAnimation: {skeleton: Skeletons/Player, animation: menu_idle}
class SkeletonAnimation final : public Renderer, private ClipPlayer::Listener {
public:
    static void Describe(Schema<SkeletonAnimation>& schema);

    /// Skin, attachments, tints and bones.
    Skeleton& GetSkeleton() { return figure.value().skeleton; }
    const Skeleton& GetSkeleton() const { return figure.value().skeleton; }

    bool HasBone(std::string_view name) const { return figure && GetSkeleton().Data().BoneIndex(name); }

    /// Starts that animation over; `Advance(0)` poses it at once. An unknown name is logged and changes nothing.
    void Play(const std::string& name);
    const std::string& AnimationName() const { return animation; }
    /// Moves on by that much game time and poses the skeleton. The engine calls it every frame.
    void Advance(float seconds);

    void Draw(DrawList& list) const override;
    void Prepare(DrawList& list) const override;

    /// Without it the last pose holds.
    bool loop = true;
    /// Set to 0 by a handler of an event, it stops the animation exactly on that event.
    float timeScale = 1;
    /// Raised with the name of each event that the animation reaches.
    Event<const std::string&> OnEvent;

private:
    struct Figure {
        explicit Figure(Asset<SkeletonData> data)
            : skeleton(std::move(data)), player(skeleton.Data().animations, skeleton.RestSamples()) {}

        friend void Read(const Value& value, std::optional<Figure>& result) {
            result.reset();
            if (auto data = value.As<Asset<SkeletonData>>()) result.emplace(std::move(data));
        }

        Skeleton skeleton;
        ClipPlayer player;
    };

    void OnFirstFrame() override;
    bool OnClipEvent(std::size_t event) override;

    bool HasAnimation(std::string_view name) const { return GetSkeleton().Data().animations.Find(name) != nullptr; }
    void StartIfIdle();

    std::optional<Figure> figure;
    std::string animation;
};

/// Keeps its object on a bone: `BoneFollower: {skeleton: .., bone: hand}`. The object's angle stays its own.
class BoneFollower final : public Component {
public:
    static void Describe(Schema<BoneFollower>& schema);

private:
    void OnFirstFrame() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<SkeletonAnimation> skeleton;
    std::string bone;
};

}  // namespace engine
