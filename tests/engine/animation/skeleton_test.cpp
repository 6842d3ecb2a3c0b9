/*
 * Poses, dresses and animates a puppet described in YAML. Animations turn bones and choose frames,
 * slots hang sprites on the bones, and skins swap the sprites that are marked as skinned.
 * Advancing a SkeletonAnimation updates the pose and raises named events, and a handler may change
 * the playback in the middle of a step. The tests read the result from the Held object, which
 * follows the hand, and from the pieces the skeleton would draw.
 */
#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/template.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* PUPPET = R"(
bones:
  root: {}
  arm: {parent: root, at: [0, 1]}
  hand: {parent: arm, at: [2, 0]}
slots:
  body: {bone: root, sprite: Sprites/Player/Torso, skinned: true}
  eyes:
    bone: root
    attachment: plain
    attachments:
      plain: {open: Sprites/Player/EyesNeutral, shut: Sprites/Player/EyesClosed}
      shades: Sprites/Player/Accessories/Shades
skins: {first: Home, second: Samba}
animations:
  rest: {}
  blink: {tracks: {eyes.frame: shut}}
  throw: {fade: 0, events: {0.5: [hold], 0.75: [release]}, tracks: {arm.turn: {0: 0, 1 Linear: 180}}}
)";

class SkeletonTest : public test::EngineTest {
protected:
    // The puppet stands mirrored at (10, 0) and begins with "throw". At rest the hand is at (0, 1)
    // + (2, 0) = (2, 1), which mirroring turns into (8, 1) in the scene.
    SkeletonAnimation& SpawnPuppet() {
        Provide("Puppet", PUPPET);
        auto& puppet = Spawn(R"(
at: [10, 0]
mirrored: true
SkeletonAnimation: {skeleton: Puppet, animation: throw}
children: [{name: Held, BoneFollower: {skeleton: .., bone: hand}}])")
                           .Get<SkeletonAnimation>();
        puppet.OnEvent.Subscribe(&puppet, [this](const std::string& name) { events.push_back(name); });
        return puppet;
    }

    static std::vector<std::string> Shown(const Skeleton& skeleton) {
        std::vector<std::string> paths;
        skeleton.ForEachPiece([&](const Skeleton::Piece& piece) {
            // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1
            // wraps to 0, so the whole path stays.
            paths.push_back(piece.sprite.Path().substr(piece.sprite.Path().rfind('/') + 1));
        });
        return paths;
    }

    std::vector<std::string> events;
};

TEST_F(SkeletonTest, AHandlerCanFreezeThePoseOnItsEventOrSwitchAnimation) {
    SkeletonAnimation& puppet = SpawnPuppet();
    puppet.OnEvent.Subscribe(&puppet, [&](const std::string& name) {
        if (name == "hold") puppet.timeScale = 0;
        if (name == "release") puppet.Play("rest");
    });
    // The step would pass both events, but the handler stops time at 0.5, so "release" must not
    // fire yet. The arm has turned 90 degrees by then, which puts the hand straight above it at
    // (10, 3).
    puppet.Advance(0.9F);
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("hold"));
    EXPECT_LT(Distance(Named("Held").Position(), {10, 3}), 1e-4);

    puppet.timeScale = 1;
    // Playback goes on from 0.5 and reaches "release" at 0.75, where the handler switches to
    // "rest" and the arm returns to its initial pose.
    RunFor(2);
    EXPECT_THAT(events, ElementsAre("hold", "release"));
    EXPECT_LT(Distance(Named("Held").Position(), {8, 1}), 1e-4);
}

TEST_F(SkeletonTest, LoopsOrHoldsItsLastPoseAndKeepsPlayingAfterAnUnknownName) {
    SkeletonAnimation& puppet = SpawnPuppet();
    // The animation lasts until its last key at 1, so 1.25 seconds are a quarter into the second
    // round: 180 / 4 = 45.
    RunFor(1.25);
    EXPECT_NEAR(puppet.GetSkeleton().BonePose("hand").Angle(), 45, 0.01);

    puppet.loop = false;
    // An unknown name is logged and leaves "throw" running, now without the loop, so it stops at
    // 180. Two rounds of two events make four.
    puppet.Play("moonwalk");
    EXPECT_TRUE(log.TakeError("no animation 'moonwalk'"));
    RunFor(3);
    EXPECT_EQ(puppet.GetSkeleton().BonePose("hand").Angle(), 180);
    EXPECT_EQ(events.size(), 4U);
}

TEST_F(SkeletonTest, SkinsAttachmentsFramesAndTintsDoNotUndoEachOther) {
    SkeletonAnimation& puppet = SpawnPuppet();
    Skeleton& skeleton = puppet.GetSkeleton();
    EXPECT_THAT(Shown(skeleton), ElementsAre("Torso@Home", "EyesNeutral"));
    puppet.Play("blink");
    // A step of no length is enough to apply the new animation's pose.
    puppet.Advance(0);
    EXPECT_THAT(Shown(skeleton), ElementsAre("Torso@Home", "EyesClosed"));

    // "blink" still asks for the frame "shut", which this attachment does not have. It must show
    // all the same, also after the frame below has applied the animation again.
    skeleton.SetAttachment("eyes", "shades");
    skeleton.SetSlotColor("eyes", {0.5F, 1, 1, 1});
    skeleton.SetColor({0.5F, 0, 1, 1});
    skeleton.SetSkin("second");
    RunFrames();
    EXPECT_THAT(Shown(skeleton), ElementsAre("Torso@Samba", "Shades"));
    std::vector<Color> colors;
    skeleton.ForEachPiece([&](const Skeleton::Piece& piece) { colors.push_back(piece.color); });
    // The skeleton's colour multiplies each slot's own: the body gets it unchanged, the eyes 0.5 *
    // 0.5 = 0.25 in red.
    EXPECT_THAT(colors, ElementsAre(Color{0.5F, 0, 1, 1}, Color{0.25F, 0, 1, 1}));

    skeleton.ClearAttachment("eyes");
    EXPECT_THAT(Shown(skeleton), ElementsAre("Torso@Samba"));
    EXPECT_FALSE(skeleton.HasAttachment("body", "shades"));
    // Attachments belong to a slot, so a name known to the eyes is an error for the body.
    EXPECT_THROW(skeleton.SetAttachment("body", "shades"), std::invalid_argument);
}

TEST_F(SkeletonTest, BrokenDataIsRefusedWithItsFileAndLine) {
    const struct {
        std::string right;
        std::string wrong;
        std::string error;
    } cases[] = {
        {"parent: root", "parent: hand", ":4: there is no bone 'hand'"},
        {"at: [2, 0]", "place: [2, 0]", ":5: unknown field 'place'"},
        {"attachment: plain", "attachment: fancy", ":10: 'eyes' has no attachment 'fancy'"},
        {"Accessories/Shades", "Monocle", ":13: "},
        {"Samba", "Tartan", ":14: "},
        {"eyes.frame: shut", "eyes.frame: wink", ":17: nothing in 'eyes' has a frame 'wink'"},
        {"eyes.frame: shut", "arm.alpha: 0", ":17: a skeleton cannot animate 'arm.alpha'"},
    };
    for (int number = 0; const auto& [right, wrong, error] : cases) {
        const std::string path = fmt::format("Broken{}", ++number);
        std::string text = PUPPET;
        // Only the first match is replaced, which for "parent: root" is the arm's line.
        Provide(path, text.replace(text.find(right), right.size(), wrong));
        EXPECT_THAT([&] { LoadAsset<SkeletonData>(path); },
                    ThrowsMessage<DataError>(HasSubstr(path + ".yaml" + error)));
    }
}

TEST_F(SkeletonTest, ThePlayerReachesHisHoldBeforeEvenTheShortestTapEnds) {
    auto& player = Instantiate("Prefabs/Characters/PlayerFigure").Get<SkeletonAnimation>();
    player.OnEvent.Subscribe(&player, [&](const std::string& name) {
        events.push_back(name);
        if (name == "ball_hold") player.timeScale = 0;
        if (name == "ball_throw") player.Play("gameroom_idle");
    });
    RunFrames();
    // Imitates a tap that ends at once: the throw begins, a step of no length runs, and time is
    // released again. "ball_hold" must fire within that empty step. If it came later, the handler
    // would stop time after the release, and "ball_throw" would never follow.
    player.Play("gameroom_throw");
    player.Advance(0);
    player.timeScale = 1;
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("ball_hold", "ball_throw"));
}

}  // namespace
}  // namespace engine
