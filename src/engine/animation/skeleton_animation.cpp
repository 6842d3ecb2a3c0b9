/*
 * Plays a skeleton's animations on one figure, draws it, and lets other objects follow its bones.
 * `Advance` makes sure a clip is playing, moves the blend and the clip, and stores the evaluated
 * pose in the skeleton. `Draw` and `BoneFollower` only read that stored pose, so they show the
 * latest step. Clip events come back through `OnClipEvent` while the clip is being moved.
 */
#include "engine/animation/skeleton_animation.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& schema) {
    schema.Extends<Renderer>()
        .Field("skeleton", &SkeletonAnimation::figure)
        .Field("animation", &SkeletonAnimation::animation)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Operation("Play", &SkeletonAnimation::Play)
        .Require([](const SkeletonAnimation& self) { return self.figure.has_value(); }, "it needs a skeleton")
        .Require(
            [](const SkeletonAnimation& self) { return self.animation.empty() || self.HasAnimation(self.animation); },
            "its skeleton has no such animation");
}

void SkeletonAnimation::Play(const std::string& name) {
    const Clip* clip = GetSkeleton().Data().animations.Find(name);
    // An unknown name changes nothing, so the present clip plays on.
    if (!clip) return LogError("{}: the skeleton has no animation '{}'", Object().Path(), name);
    animation = name;
    figure->player.Play(*clip);
}

void SkeletonAnimation::Advance(float seconds) {
    StartIfIdle();
    ClipPlayer& player = figure->player;
    // The blend takes unscaled time, and it moves before the clip does: an animation started by an
    // event in this step then begins its blend at 0 rather than a frame in.
    player.AdvanceFade(seconds);
    // The leftover seconds are not used; a clip that does not loop simply stays on its last pose.
    player.Advance(seconds * timeScale, loop, *this);
    GetSkeleton().SetPose(player.Evaluate());
}

void SkeletonAnimation::Draw(DrawList& list) const {
    const Pose origin = Object().DrawnPose();
    GetSkeleton().ForEachPiece([&, tint = Tint()](const Skeleton::Piece& piece) {
        // A piece's pose is in the figure's space, so the object's pose goes on the left. Pieces
        // without a sprite are skipped.
        if (piece.sprite) list.Place(piece.sprite, origin * piece.pose, tint * piece.color);
    });
}

void SkeletonAnimation::Prepare(DrawList& list) const {
    const Vec2 scale = Object().WorldPose().Scale();
    // This covers all frames of the worn attachments, not just those showing, each at the size
    // that the object's scale gives it.
    GetSkeleton().ForEachWornSprite(
        [&](const Sprite& sprite) { list.Resolve(sprite, sprite.Bounds().Size() * scale); });
}

// Events wait for the first step, so that those who subscribe on their own first frame miss none.
void SkeletonAnimation::OnFirstFrame() {
    StartIfIdle();
    GetSkeleton().SetPose(figure->player.Evaluate());
}

bool SkeletonAnimation::OnClipEvent(std::size_t event) {
    const float scaleBefore = timeScale;
    for (const std::string& name : GetSkeleton().Data().eventNames[event]) Guard([&] { OnEvent.Raise(name); });
    // The rest of the step was scaled by the old `timeScale`, so a change ends the step on the
    // event. A subscriber that sets it to 0 at 0.3 seconds freezes the clip exactly there.
    return timeScale == scaleBefore;
}

void SkeletonAnimation::StartIfIdle() {
    // A clip that has ended is still the current one, so it is not started over.
    if (!figure.value().player.Current() && !animation.empty()) Play(animation);
}

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
    // The reference is tested first, as `HasBone` can only be asked of a skeleton that is there.
    const auto hasBone = [](const BoneFollower& self) { return self.skeleton && self.skeleton->HasBone(self.bone); };
    schema.Field("skeleton", &BoneFollower::skeleton)
        .Field("bone", &BoneFollower::bone)
        .Require(hasBone, "it needs a skeleton that has its bone");
}

void BoneFollower::Follow() {
    if (!skeleton) return;
    // Only the bone's position is taken, so the follower keeps its own angle and scale. The point
    // goes from the figure's space through the skeleton object's world pose.
    const Vec2 local = skeleton->GetSkeleton().BonePose(bone).Position();
    Object().SetPosition(skeleton->Object().WorldPose().Apply(local));
}

}  // namespace engine
