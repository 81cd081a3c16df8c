/*
 * Checks the life of scene objects: the order of their hooks, changes made from inside hooks,
 * placement under parents and moving between scenes, and at the end events whose listeners change
 * during a call. Most tests attach a Probe, which writes its hooks into a diary and runs a
 * scripted action when a given entry is written. They then compare the diary with an exact list,
 * so an extra hook fails a test just as a missing one does. TakeDiary empties the diary, so a
 * later list covers only what came after it.
 */
#include "engine/core/probe.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Objects = ProbeTest;

constexpr auto kParentAndChild =
    R"({"name": "A", "components": {"Probe": {}}, "children": [{"name": "B", "components": {"Probe": {}}}]})";

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Objects, RunTheirHooksInOrderAndGoAtTheEndOfTheFrame) {
    const Ref<SceneObject> object = game.SpawnJson(kParentAndChild);
    // The whole tree is created before any part of it is enabled, so an enable hook can count on
    // its children being there.
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "B create", "A enable", "B enable"));
    game.Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "B start", "A update", "B update"));

    object->SetActive(false);
    // This frame leaves no entry: inactive objects do not update, and switching them on again does
    // not repeat the start hook.
    game.Step();
    object->SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A enable", "B enable"));

    const Ref<SceneObject> child = object->Find("B");
    object->Destroy();
    // A second Destroy in the same frame must not run the hooks twice. The objects live on until
    // the end of the frame.
    object->Destroy();
    EXPECT_TRUE(child);
    game.Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("A update", "B update", "A disable", "B disable", "A destroy", "B destroy"));

    // Even after a new object is made, the old reference must stay dead rather than point to the
    // newcomer.
    Make("TakesTheSlot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), DeadRefError);
}

TEST_F(Objects, SurviveChangesDuringTheUpdateWalk) {
    Make("A");
    const Ref<Probe> b = Make("B");
    const Ref<Probe> c = Make("C");
    Make("D");
    game.Step();
    // While A's update runs, the walk loses A itself, B and C and gains E. The script entry is
    // taken out when it runs, so this happens once.
    Probe::script["A update"] = [&](Probe& a) {
        a.GetObject().DestroyNow();
        b->SetEnabled(false);
        c->DestroyComponent();
        Make("E");
    };
    game.Step();
    TakeDiary();
    game.Step();
    // E was made during the previous walk but starts only in this frame. C's object outlives its
    // component.
    EXPECT_THAT(TakeDiary(), ElementsAre("E start", "D update", "E update"));
    EXPECT_TRUE(game.TryFind("C"));
}

TEST_F(Objects, NeverGetAnUnpairedHookWhenAHookSwitchesThem) {
    Probe::script["A enable"] = [](Probe& a) { a.GetObject().SetActive(false); };
    game.SpawnJson(kParentAndChild);
    game.Step();
    // B was never enabled, because A went inactive first, so it must not get a disable hook
    // either.
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "B create", "A enable", "A disable"));
}

TEST_F(Objects, CannotEscapeADyingTree) {
    const Ref<SceneObject> object = game.SpawnJson(kParentAndChild);
    const Ref<SceneObject> child = object->Find("B");
    // B leaves its parent while it is being destroyed and then destroys that parent too. B must
    // still go, and its destroy hook must run once.
    Probe::script["B disable"] = [&](Probe& b) {
        b.GetTransform().SetParent(nullptr);
        object->DestroyNow();
    };
    child->DestroyNow();
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    EXPECT_EQ(std::ranges::count(Probe::diary, "B destroy"), 1);
}

TEST_F(Objects, LogAFaultWithTheirPathAndTheFrameGoesOn) {
    Make("B", Make("A")->GetTransform());
    Make("C");
    // The exception is logged with the path of the object and must not keep C, which comes later,
    // from updating.
    Probe::script["B update"] = [](Probe&) { throw std::runtime_error("oops"); };
    game.Step();
    game.ExpectError("/A/B (Probe): oops");
    EXPECT_EQ(TakeDiary().back(), "C update");
}

TEST_F(Objects, GetFixedStepsOfACappedFrame) {
    struct Counter : Component {
        void OnFixedUpdate(float) override { ++steps; }
        int steps = 0;
    };
    const Ref<Counter> counter = SceneObject::Create("A")->AddComponent<Counter>();
    game.Step(3, 10);
    // Real time moves on by the full 3 * 10 = 30, but the fixed steps do not make up for it. As 7
    // is not a multiple of 3, the frames do not all get the same number.
    EXPECT_EQ(counter->steps, 7);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 30);
}

TEST_F(Objects, KeepTheirWorldOrLocalPlacementUnderANewParent) {
    Transform& parent =
        game.SpawnJson(R"({"position": [10, 0], "rotation": 90, "scale": 2})")->GetTransform();
    Transform& moved =
        game.SpawnJson(R"({"position": [1, 2], "children": [{"name": "Tip", "position": [1, 0]}]})")
            ->GetTransform();
    ExpectNear(moved.Child(0).Position(), {2, 2, 0});

    moved.SetParent(parent, Keep::World);
    ExpectNear(moved.Child(0).Position(), {2, 2, 0});
    // From the parent the object is at (-9, 2). Turning that back by 90 degrees gives (2, 9), and
    // dividing by the scale 2 gives (1, 4.5).
    ExpectNear(moved.LocalPosition(), {1, 4.5f, 0});
    ExpectNear(moved.LocalEulerAngles(), {0, 0, 270});

    moved.SetParent(nullptr, Keep::Local);
    // The local values now count as world values: turned by 270 degrees and scaled by 0.5, the tip
    // lies 0.5 below (1, 4.5).
    ExpectNear(moved.Child(0).Position(), {1, 4, 0});
    EXPECT_THROW(moved.SetParent(moved.Child(0)), std::logic_error);
    ExpectNear(ToEuler(FromEuler({20, 200, 310})), {20, 200, 310});
}

TEST_F(Objects, FollowTheirAnchorsWhenTheParentRectangleChanges) {
    const Ref<SceneObject> panel = game.SpawnJson(R"({"size": [200, 100], "children": [
        {"name": "Fill", "inset": [10, 20, 30, 40], "children": [
            {"name": "Corner", "anchor": [1, 1], "pivot": [1, 1], "size": [8, 8], "position": [-1, -1]}]}]})");
    panel->GetRect().SetSize({400, 300});
    // The panel now spans -200 to 200 and -150 to 150. Insets of 10 left, 20 below, 30 right and
    // 40 above leave -190 to 170 and -130 to 110.
    EXPECT_EQ(panel->Find("Fill")->GetRect().WorldRect(), (Rect{-190, -130, 360, 240}));
    // The corner's upper right point is (170 - 1, 110 - 1) = (169, 109), and its size of 8 puts
    // the lower left at (161, 101).
    EXPECT_EQ(panel->Find("Fill/Corner")->GetRect().WorldRect(), (Rect{161, 101, 8, 8}));
}

TEST_F(Objects, GoWithTheirSceneUnlessKept) {
    game.WriteAsset("scenes/next.json", R"({"name": "N", "components": {"Probe": {}}})");
    const Ref<Probe> kept = Make("Kept");
    kept->GetObject().KeepAcrossScenes();
    const Ref<Probe> old = Make("Old");
    Scenes::Get().OnLoaded.Add(&*kept,
                               [](const std::string& name) { Probe::diary.push_back("loaded " + name); });

    // A scene that fails to load must leave the current one untouched.
    EXPECT_THROW(game.LoadScene("missing"), DataError);
    EXPECT_TRUE(old);
    // Both probes are switched off so that their updates and disable hooks stay out of the list
    // below.
    kept->SetEnabled(false);
    old->SetEnabled(false);
    TakeDiary();
    game.LoadScene("next");
    EXPECT_THAT(TakeDiary(),
                ElementsAre("Old destroy", "N create", "N enable", "loaded next", "N start", "N update"));
    EXPECT_TRUE(kept);
}

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Events, SurviveListenersComingAndGoingDuringACall) {
    auto event = std::make_unique<Event<int>>();
    Listener first, removed, added;
    auto gone = std::make_unique<Listener>();
    // The first call removes one listener, adds another and destroys a third; the second call
    // destroys the event itself while it is running.
    event->Add(&first, [&](int value) {
        if (value == 2) return event.reset();
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        gone.reset();
    });
    event->Add(&removed, &Listener::Hear);
    event->Add(gone.get(), &Listener::Hear);

    event->Invoke(1);
    // Left are the first listener and the added one; the destroyed listener has dropped out by
    // itself.
    EXPECT_EQ(event->ListenerCount(), 2u);
    event->Invoke(2);
    EXPECT_THAT(removed.heard, IsEmpty());
    // A listener added during a call misses that call, so 1 is absent. It still hears 2, although
    // the event was destroyed before its turn.
    EXPECT_THAT(added.heard, ElementsAre(2));
    EXPECT_EQ(EventBase::TotalListenerCount(), 0u);
}

}  // namespace
