/*
 * Plays animation controllers written as YAML on small object trees and checks poses, events and
 * changes of state. Animate stores the text as an asset, spawns a figure that uses it and
 * remembers the figure and its arm for the checks. Time moves either by Advance, which steps one
 * animator directly, or by RunFrames and RunFor, which run the whole engine. The first state
 * listed is the one that starts, and events call operations on the figure's components.
 */
#include "engine/animation/animator.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes down each "Note" event in the order it fires. The operation has to be described and the
// type registered before a controller can name it.
class Diary final : public Component {
public:
    static void Describe(Schema<Diary>& schema) { schema.Operation("Note", &Diary::Note); }
    void Note(const std::string& note) { notes.push_back(note); }

    std::vector<std::string> notes;
};

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() { Register<Diary>(); }

    // Each call uses a new asset name, so a test can try many controllers in turn. It also points
    // figure and arm at the new objects. The arm rests at (1, 2) with angle 10 and scale 2, the
    // values that relative tracks build on.
    Animator& Animate(std::string controller) {
        const std::string path = fmt::format("Controller{}", ++controllers);
        Provide(path, std::move(controller));
        figure = &Spawn("Diary: {}\nAnimator: {controller: " + path + R"(}
children:
  - name: Body
    children: [{name: Arm, at: [1, 2], angle: 10, scale: 2}])");
        arm = figure->FindChild("Body/Arm");
        return figure->Get<Animator>();
    }
    const std::vector<std::string>& Notes() const { return figure->Get<Diary>().notes; }

    SceneObject* figure = nullptr;
    SceneObject* arm = nullptr;
    int controllers = 0;
};

TEST_F(AnimatorTest, CurvesFollowTheirEasesAndOtherwiseFlowWithoutOvershoot) {
    // A linear ease gives 0.25 * 80 = 20 and InQuad 0.5 * 0.5 * 80 = 20. Without an ease two keys
    // blend smoothly: at 0.25 the share is 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the angle is
    // 12.5. Evenly rising keys give a straight line, and equal neighbours stay level at 80. Before
    // the first key and after the last, the nearest key holds.
    const struct {
        std::string keys;
        float time;
        float angle;
    } cases[] = {
        {"{0: 0, 1 Linear: 80}", 0.25F, 20}, {"{0: 0, 1 InQuad: 80}", 0.5F, 20},
        {"{0: 0, 1: 80}", 0.25F, 12.5F},     {"{0: 0, 1: 10, 2: 20, 3: 30}", 1.25F, 12.5F},
        {"{0: 0, 1: 80, 2: 80}", 1.3F, 80},  {"{1: 30, 2: 80}", 0.5F, 30},
        {"{1: 30, 2: 80}", 9, 80},           {"45", 1, 45},
    };
    for (const auto& [keys, time, angle] : cases) {
        Animate("Only: {tracks: {Arm.angle: " + keys + "}}").Advance(time);
        EXPECT_NEAR(arm->LocalAngle(), angle, 1e-3) << keys << " at " << time;
    }
}

TEST_F(AnimatorTest, RelativeTracksBuildOnTheRestPoseToWhichUndrivenPropertiesFadeBack) {
    Animator& animator = Animate(R"(
Reach: {tracks: {Arm.offset: [1, 1], Body/Arm.turn: 330, Arm.stretch: [1, 2], Arm.active: {0.5: false}}}
Rest: {trigger: Relax, fade: 0.2})");
    // A frame is a sixtieth of a second, so the key at 0.5 takes effect in frame 30, one after
    // this check.
    RunFrames(29);
    // The offset is added to the rest position, (1, 2) + (1, 1), while stretch multiplies the
    // scale, 2 * (1, 2).
    EXPECT_EQ(arm->LocalPosition(), Vec2(2, 3));
    EXPECT_EQ(arm->LocalScale(), Vec2(2, 4));
    EXPECT_TRUE(arm->IsActive());
    RunFrames();
    EXPECT_FALSE(arm->IsActive());

    animator.SetTrigger("Relax");
    // Six frames are half of the 0.2 second fade, by which three quarters of the way is done: x
    // goes from 2 towards 1 and stands at 1.25. The angle 10 + 330 counts as -20, and -20 + 0.75 *
    // 30 = 2.5. Being active cannot blend, so it is back already.
    RunFrames(6);
    EXPECT_TRUE(arm->IsActive());
    EXPECT_NEAR(arm->LocalPosition().x, 1.25, 1e-3);
    EXPECT_NEAR(DeltaAngle(0, arm->LocalAngle()), 2.5, 1e-3) << "the short way round";
    RunFrames(7);
    EXPECT_EQ(arm->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(arm->LocalAngle(), 10);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatAllowsItAndIsUsedOnce) {
    Animator& animator = Animate(R"(
Idle: {loop: true, length: 1}
Throw: {trigger: Throw, from: [Idle], next: Idle, speed: 2, events: {0: [Note: begin], 1: [Note: end]}})");
    animator.SetTrigger("Throw");
    RunFrames(10);
    // Throw may only start from Idle, so this trigger is kept while the first throw still plays.
    animator.SetTrigger("Throw");
    // At speed 2 the one second of Throw lasts 30 frames, and this makes 29.
    RunFrames(19);
    EXPECT_THAT(Notes(), ElementsAre("begin"));
    RunFrames();
    EXPECT_EQ(animator.State(), "Idle");
    // The waiting trigger starts the second throw from Idle. Ample time follows, and no third one
    // comes, because each trigger is used up.
    RunFor(3);
    EXPECT_THAT(Notes(), ElementsAre("begin", "end", "begin", "end"));

    animator.SetTrigger("Dance");
    EXPECT_TRUE(log.TakeError("no trigger 'Dance'"));
}

TEST_F(AnimatorTest, ALongStepMissesNoEventOfALoop) {
    // One step of 0.45 covers two rounds of 0.2 and a bit: left at 0, 0.2 and 0.4, right at 0.1
    // and 0.3.
    Animate("Run: {loop: true, events: {0: [Note: left], 0.1: [Note: right]}, length: 0.2}").Advance(0.45F);
    EXPECT_THAT(Notes(), ElementsAre("left", "right", "left", "right", "left"));
}

TEST_F(AnimatorTest, StopsWhenAnEventDeactivatesItAndStartsOverWhenActiveAgain) {
    Animator& animator = Animate(R"(
Shown: {tracks: {Arm.angle: 90}}
Hide: {trigger: Hide, events: {0.1: [SetActive: false], 0.2: [Note: late]}})");
    animator.SetTrigger("Hide");
    // The step reaches past both events, but the first one deactivates the figure, so the rest of
    // the step must be dropped.
    animator.Advance(1);
    EXPECT_TRUE(Notes().empty());

    figure->SetActive(true);
    // Activation returns to the first state and applies its pose at once; no frame runs in
    // between.
    EXPECT_EQ(animator.State(), "Shown");
    EXPECT_EQ(arm->LocalAngle(), 90);
}

TEST_F(AnimatorTest, TintsFadesAndSwapsSpritesAndPutsThemBack) {
    SceneObject& face = Spawn(R"(
SpriteRenderer: {sprite: Sprites/Player/EyesNeutral}
Animator:
  controller:
    Hurt:
      next: Calm
      length: 1
      tracks:
        sprite: {0.1: Sprites/Player/EyesClosed, 0.4: Sprites/Player/EyesSad}
        color: "#ff0000"
        alpha: {0: 1, 1 Linear: 0}
    Calm: {})");
    const auto& renderer = face.Get<SpriteRenderer>();
    // Sprites switch at their keys without blending, so the one from 0.4 shows. Colour and alpha
    // are separate tracks that meet in a single colour: red at half strength.
    face.Get<Animator>().Advance(0.5F);
    EXPECT_EQ(renderer.sprite.Name(), "EyesSad");
    EXPECT_EQ(renderer.color, (Color{1, 0, 0, 0.5F}));
    // Hurt has ended and Calm drives nothing, so the sprite and colour from before the animation
    // return.
    RunFor(1);
    EXPECT_EQ(renderer.sprite.Name(), "EyesNeutral");
    EXPECT_EQ(renderer.color, Color::White());
}

TEST_F(AnimatorTest, SlidesAPanelFromItsAnchorAndFadesItsGroup) {
    Spawn(R"(
UiRect: {}
Canvas: {}
Animator: {controller: {Hidden: {tracks: {Panel.position: [0, 300], Panel.alpha: 0}}}}
children: [{name: Panel, UiRect: {anchor: Top, size: 100}, CanvasGroup: {}}])");
    RunFrames();
    // On a UiRect the position track drives the offset from the anchor.
    EXPECT_EQ(Named("Panel").Get<UiRect>().AnchoredPosition(), Vec2(0, 300));
    EXPECT_EQ(Named("Panel").Get<CanvasGroup>().Alpha(), 0);
}

TEST_F(AnimatorTest, OutlivesItsTargets) {
    Animate("Wave: {tracks: {Arm.angle: {0: 0, 1: 90}, Body.angle: {0: 0, 1: 45}}}");
    // The arm's track loses its target, and the track of its parent still has to reach the last
    // key.
    arm->Destroy();
    RunFor(1.1);
    EXPECT_EQ(Named("Body").LocalAngle(), 45);
}

TEST_F(AnimatorTest, BrokenDataIsRefusedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: {Leg.angle: 0}", "there is no object 'Leg'"},
        {"tracks: {Arm.wobble: 0}", "'wobble' is not a property"},
        {"tracks: {Arm.alpha: 0}", "'Arm' has nothing that 'Arm.alpha' could drive"},
        {"tracks: {Arm.angle: 0, Arm.turn: 0}", "'Arm.turn' drives what another track"},
        {"tracks: {Arm.angle: {}}", "a track needs at least one key"},
        {"tracks: {Arm.angle: {1: 0, 0.5: 0}}", "the time 0.5 does not come after 1"},
        {"tracks: {Arm.angle: {soon: 0}}", "'soon' is not a time"},
        {"tracks: {Arm.angle: {1 Springy: 0}}", "'Springy' is not an ease"},
        {"events: {0: [Arm.Wave]}", "'Arm' has no operation 'Wave'"},
        {"length: 1, events: {2: [Destroy]}", "'Broken' has a key or an event at 2"},
        {"next: Nowhere", "there is no state 'Nowhere'"},
        {"loops: true", "an animation has no field 'loops'"},
    };
    for (const auto& [fields, problem] : cases) {
        // Animate raises the counter before it builds the name, hence the + 1. It stays raised
        // when the call throws, so the next case again expects the right file.
        const std::string expected = fmt::format("Controller{}.yaml:2: {}", controllers + 1, problem);
        const std::string controller = "Fine: {}\nBroken: {" + fields + "}";
        EXPECT_THAT([&] { Animate(controller); }, ThrowsMessage<DataError>(HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace engine
