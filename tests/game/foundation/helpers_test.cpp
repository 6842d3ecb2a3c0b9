/*
 * Exercises small building blocks of the game: observer lists, the prefab pool, detached
 * particles, name search, time scale and the debug tools. The observer test needs no running game,
 * while the others start an empty menu through their fixture and spawn what they need into it.
 * Expected error messages are taken from the log, and simulated time is advanced just short of and
 * just past a limit to pin it down.
 */
#include "engine/ui/text.hpp"
#include "game/foundation/extensions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/particle_detacher.hpp"
#include "game/foundation/prefabs_factory.hpp"
#include "game/foundation/subject.hpp"
#include "game/foundation/time_manager.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

// Registers itself on construction and leaves the subject from inside its own callback, so the
// subject's list changes while it is being walked. It keeps a reference, so the subject must
// outlive it.
struct Listener : Referable {
    Listener(Observable::Subject<std::string&>& subject, char mark) : subject(subject), mark(mark) {
        subject.Register(this, &Listener::HearOnce);
    }

    void HearOnce(std::string& heard) {
        heard += mark;
        subject.Unregister(this, &Listener::HearOnce);
    }

    Observable::Subject<std::string&>& subject;
    char mark;
};

TEST(Subject, CallsEachLivingObserverOnceAndTheNewestFirst) {
    Observable::Subject<std::string&> subject;
    Listener first(subject, 'a');
    std::optional<Listener> gone(std::in_place, subject, 'b');
    Listener last(subject, 'c');
    // A repeated registration must neither add a call nor move the listener to the front. The
    // result "ca" shows both, and the second Rise adds nothing because both listeners have left by
    // then.
    subject.Register(&first, &Listener::HearOnce);
    gone.reset();

    std::string heard;
    subject.Rise(heard);
    subject.Rise(heard);
    EXPECT_EQ(heard, "ca");
}

class Helpers : public test::EmptyMenuTest {
protected:
    Helpers() { StartEmpty(); }
};

TEST_F(Helpers, ThePoolGrowsOnDemandAndLendsTheOldestCopyForItsFullTime) {
    Provide("Spark", "{}");
    auto& pool = Spawn(
                     "PrefabsFactory: {prefabs: [{prefabID: spark, prefab: Spark, poolSize: 1, lifeTime: 1}, "
                     "{prefabID: spark, prefab: Spark, poolSize: 5}]}")
                     .Get<PrefabsFactory>();
    // The second entry reuses the ID and is reported. Its poolSize of 5 has no effect: the pool
    // holds 2 children after two overlapping loans.
    EXPECT_TRUE(log.TakeError("Duplicated Prefab Entry"));

    const SceneObject* first = pool.GetPrefab("spark");
    EXPECT_NE(pool.GetPrefab("spark"), first);
    RunFor(1.1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool.Object().Children().size(), 2);

    EXPECT_EQ(pool.GetPrefab("spark"), first);
    // The new loan lasts its own full second, so at 0.9 the copy is still active; time left over
    // from the first loan must not cut it short.
    RunFor(0.9);
    EXPECT_TRUE(first->IsActive());

    EXPECT_EQ(pool.GetPrefab("smoke"), nullptr);
    EXPECT_TRUE(log.TakeError("No Prefab Groupsmoke"));
}

TEST_F(Helpers, DetachedParticlesOutliveTheirParentForTheirDuration) {
    SceneObject& parent = Spawn(
        "children: [{name: Smoke, ParticleSystem: {sprite: Sprites/Effects/Puff, duration: 1}, "
        "ParticleDetacher: {}}]");
    const Ref<ParticleDetacher> smoke = parent.FindInChildren<ParticleDetacher>();
    smoke->PlayAndDetach();
    parent.Destroy();
    // The duration is 1 second: at 0.9 the detached particles still exist, and at 1.1 they are
    // gone.
    RunFor(0.9);
    EXPECT_TRUE(smoke);
    RunFor(0.2);
    EXPECT_FALSE(smoke);
}

TEST_F(Helpers, ADeepSearchTakesADirectChildFirstAndThenTheEarliestSubtree) {
    const SceneObject& root = Spawn(
        "children: [{name: A, children: [{name: X}, {name: C, children: [{name: Y}]}]}, "
        "{name: X, children: [{name: Y}]}]");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "X"), root.FindChild("X"));
    // A/C/Y lies deeper than X/Y but is in the earlier subtree, so this tells a depth-first search
    // from a breadth-first one.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "Y"), root.FindChild("A/C/Y"));
}

TEST_F(Helpers, ATimeScaleEndsWithItsScene) {
    TimeManager::SetTimeScale(0.5F);
    EXPECT_EQ(Time::Scale(), 0.5F);
    LoadScene("MainMenu");
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Helpers, TheHiddenButtonUnlocksEverythingOnItsHundredAndFirstPress) {
    Spawn("{from: Prefabs/UI/Kit/Screen, children: [{from: Prefabs/Debug/DebugModeButton}]}");
    for (int press = 0; press < 100; ++press) Do("tap DebugModeButton");
    EXPECT_FALSE(Globals::instance()->unlockAll);
    Do("tap DebugModeButton");
    EXPECT_TRUE(Globals::instance()->unlockAll);
    EXPECT_TRUE(FindObjectNamed("Notice"));
}

TEST_F(Helpers, TheDebugPanelsWork) {
    Instantiate("Prefabs/Debug/FPSDisplay");
    RunFor(2);
    // One frame at 60 per second lasts 1000 / 60 = 16.7 ms.
    EXPECT_EQ(Named("Label").Get<UiText>().Text(), "16.7 ms (60 fps)");

    Instantiate("Prefabs/Debug/GameServicesPanel");
    Do("tap SaveGame; wait 0.2; tap LoadGame; wait 0.2");
    EXPECT_EQ(log.Count("[LOAD GAME] Loaded game: {"), 1);
}

}  // namespace
}  // namespace game
