/*
 * Builds objects from YAML templates and checks the resulting fields, references and events, then
 * the errors that broken templates raise. Lamp describes one field for each kind of value a
 * template can fill, plus operations that wired events call by name. Provide registers template
 * text under a path, and it must come before the Spawn or Instantiate that names that path.
 */
#include "engine/scene/resources.hpp"
#include "engine/scene/wired_event.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

enum class Mood { Calm, Angry };

struct Tuning {
    static void Describe(Schema<Tuning>& schema) { schema.Field("low", &Tuning::low).Field("high", &Tuning::high); }
    float low = 0;
    float high = 1;
};

struct Lamp : Component {
    // The strings are the names templates use, so renaming one breaks the templates that mention
    // it. The final requirement rejects a loaded lamp with negative power; a later SetPower call
    // does not go through this check.
    static void Describe(Schema<Lamp>& schema) {
        schema.Field("power", &Lamp::power)
            .Field("mood", &Lamp::mood)
            .Field("bulb", &Lamp::bulb)
            .Field("twin", &Lamp::twin)
            .Field("tuning", &Lamp::tuning)
            .Field("shared", &Lamp::shared)
            .Field("spare", &Lamp::spare)
            .Field("onLit", &Lamp::onLit)
            .Operation("SetPower", &Lamp::SetPower)
            .Operation("Blink", &Lamp::Blink)
            .Operation("Aim", &Lamp::Aim)
            .Require([](const Lamp& lamp) { return lamp.power >= 0; }, "power is negative");
    }
    void SetPower(float value) { power = value; }
    // Needs an object, which a bare entry in an event of floats cannot supply; the fault table
    // relies on that.
    void Aim(SceneObject& target) { bulb = target; }
    // Power becomes 100 as soon as the routine starts and 0 a second later, so a test can tell
    // that it was started and that it ran on.
    Routine Blink() {
        power = 100;
        co_await Seconds(1);
        power = 0;
    }

    float power = 1;
    Mood mood = Mood::Calm;
    Ref<SceneObject> bulb;
    Ref<Lamp> twin;
    Tuning tuning;
    Asset<Tuning> shared;
    Template<Lamp> spare;
    WiredEvent<float> onLit;
};

struct TemplateTest : test::EngineTest {
    TemplateTest() {
        Register<Lamp>();
        // The exposed names let a user of this template set the lamp's power and the bulb's
        // position without knowing the inner structure.
        Provide("Lamp", R"(
            Lamp: {power: 2, bulb: Bulb, tuning: {low: 3, high: 4}}
            children: [{name: Bulb, at: [0, 1]}]
            exposes: {power: Lamp.power, bulbAt: Bulb.at})");
    }
};

TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    Provide("Tunings/Soft", "{high: 0.5}");
    // Left sets exposed values and overrides part of a nested struct, while Right points its bulb
    // outside its own template. Three objects are named Bulb here, one in each lamp and one
    // directly under the root, so each name has to be resolved in the scope where it was written.
    SceneObject& root = Spawn(R"(
        layer: Enemy
        children:
          - {from: Lamp, name: Left, at: [5, 0], power: 7, bulbAt: [0, 2], Lamp: {twin: Right, tuning: {high: 9}}}
          - from: Lamp
            name: Right
            Lamp: {mood: Angry, bulb: Bulb, shared: Tunings/Soft}
            overrides: {Bulb: {name: Renamed, active: false}}
          - {name: Bulb})");
    const Lamp& left = Named("Left").Get<Lamp>();
    const Lamp& right = Named("Right").Get<Lamp>();

    EXPECT_EQ(left.power, 7);
    // The exposed position is local to Left: (5, 0) + (0, 2) = (5, 2).
    EXPECT_EQ(left.bulb->Position(), Vec2(5, 2));
    EXPECT_EQ(left.bulb->GetLayer(), LayerNamed("Enemy"));
    EXPECT_EQ(left.twin.Get(), &right);
    // Only high was overridden, so low keeps the 3 from the nested template.
    EXPECT_EQ(left.tuning.low, 3);
    EXPECT_EQ(left.tuning.high, 9);
    EXPECT_EQ(right.power, 2);
    EXPECT_EQ(right.mood, Mood::Angry);
    EXPECT_EQ(right.shared->high, 0.5F);
    // The name was written in the outer template, so it finds the root's own Bulb and not the one
    // inside Right.
    EXPECT_EQ(right.bulb.Get(), root.FindChild("Bulb"));
    EXPECT_FALSE(root.FindChild("Right/Renamed")->IsActive());
}

TEST_F(TemplateTest, WiredEventsPassArgumentsOrConstantsAndSkipDestroyedTargets) {
    // An entry without a constant passes on the event's argument, so A gets 42, while B gets its
    // fixed 5. Blink takes no argument and is simply started, a path with a slash reaches a nested
    // object, and an entry without a target acts on the lamp's own object.
    SceneObject& root = Spawn(R"(
        Lamp: {onLit: [A.SetPower, B.Lamp.SetPower: 5, C.Blink, A/Bulb.SetActive: false, B.Lamp.SetEnabled: false,
                       Gone.SetPower, SetPower: 6]}
        children: [{from: Lamp, name: A}, {from: Lamp, name: B}, {from: Lamp, name: C}, {from: Lamp, name: Gone}])");
    Named("Gone").Destroy();
    // Destruction is deferred, so a frame must pass before Gone is really gone and its entry has
    // to be skipped.
    RunFrames();
    root.Get<Lamp>().onLit.Invoke(42);

    EXPECT_EQ(Named("A").Get<Lamp>().power, 42);
    EXPECT_FALSE(root.FindChild("A/Bulb")->IsActive());
    EXPECT_EQ(Named("B").Get<Lamp>().power, 5);
    EXPECT_FALSE(Named("B").Get<Lamp>().IsEnabled());
    EXPECT_EQ(root.Get<Lamp>().power, 6);
    EXPECT_EQ(Named("C").Get<Lamp>().power, 100);
    RunFor(1);
    EXPECT_EQ(Named("C").Get<Lamp>().power, 0);
}

TEST_F(TemplateTest, TemplatesMayReferToEachOther) {
    Provide("Alive", "Lamp: {spare: Fallen}");
    Provide("Fallen", "Lamp: {spare: Alive, power: 8}");
    const Lamp& alive = Instantiate("Alive").Get<Lamp>();
    EXPECT_EQ(alive.spare.Prototype().Get<Lamp>().power, 8);
    // The prototype of Fallen can be read, yet it is not in the scene: only Alive is counted.
    // Building prototypes on a live scene would also never end here, as each template names the
    // other.
    EXPECT_EQ(FindAllInScene<Lamp>().size(), 1U);
    EXPECT_EQ(alive.spare.Instantiate({.position = Vec2(1, 2)}).Object().Position(), Vec2(1, 2));
}

TEST_F(TemplateTest, EveryFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    // A resource that exists but has no Lamp, so that a reference to it fails on the component and
    // not on the lookup.
    Provide("Empty", "name: Empty");
    const std::pair<std::string, std::string> faults[] = {
        {"Lantern: {}", "unknown component 'Lantern'"},
        {"colour: red", "unknown key 'colour'"},
        {"Lamp: {watts: 1}", "Lamp has no field 'watts'"},
        {"Lamp: {tuning: {middle: 1}}", "Tuning has no field 'middle'"},
        {"Lamp: {power: much}", "'much' is not a number"},
        {"Lamp: {power: nan}", "'nan' is not a number"},
        {"Lamp: {power: -1}", "power is negative"},
        {"Lamp: {mood: Sleepy}", "'Sleepy' is not a Mood"},
        {"at: [1, 2, 3]", "expected a list of 2"},
        {"layer: Attic", "unknown layer 'Attic'"},
        {"Lamp: {bulb: Nobody}", "there is no object 'Nobody'"},
        {"Lamp: {bulb: ..}", "there is no object '..'"},
        {"children: [{name: X}, {name: X}, {Lamp: {bulb: X}}]", "more than one object is named 'X'"},
        {"children: [{name: X}, {Lamp: {twin: X}}]", "'X' has no Lamp"},
        {"Lamp: {onLit: [Explode]}", "has no operation 'Explode'"},
        {"Lamp: {onLit: [Aim]}", "'Aim' needs an argument"},
        {"Lamp: {onLit: [Blink: 1]}", "'Blink' takes no constant"},
        {"Lamp: {spare: Nowhere}", "there is no resource 'Nowhere'"},
        {"Lamp: {spare: Empty}", "the root of 'Empty' has no Lamp"},
        {"Lamp: {shared: Nowhere}", "there is no resource 'Nowhere'"},
        {"children: [{from: Nowhere}]", "there is no resource 'Nowhere'"},
        {"children: [{from: SELF}]", "contains itself"},
        {"overrides: {Nobody: {z: 1}}", "there is no object"},
        {"exposes: {size: Nobody.at}", "there is no object"},
        {"name: Again", "'name' is given twice"},
        {"at: [1, 2}", ""},
    };
    int number = 0;
    // Copied rather than bound by reference, because SELF is replaced in the text below.
    for (auto [line, problem] : faults) {
        const std::string path = fmt::format("Broken{}", ++number);
        // A template can contain itself only under its own path, which is known only here: the
        // 22nd case becomes "from: Broken22".
        if (const auto self = line.find("SELF"); self != std::string::npos) line.replace(self, 4, path);
        Provide(path, "name: Broken\n" + line);
        EXPECT_THAT([&] { Instantiate(path); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith("assets/" + path + ".yaml:2: "), testing::HasSubstr(problem))))
            << line;
    }
    // Objects are named Broken, so one left over from a failed build would be found here.
    EXPECT_EQ(FindObjectNamed("Broken"), nullptr);
}

}  // namespace
}  // namespace engine
