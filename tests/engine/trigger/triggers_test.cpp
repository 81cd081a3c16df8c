/*
 * Checks which enter and exit events areas send as colliders move, switch off, change layer or are
 * destroyed. Area registers listeners that append short notes to a shared list; Step advances one
 * frame and takes the list, so each expectation covers the events since the last take. Later tests
 * change the world from inside listeners, while a pass is still running. A randomized test
 * compares the events with a direct check of every pair, and the last test queries a point without
 * waiting for a pass.
 */
#include "engine/trigger/triggers.h"

#include <set>

#include "engine/math/random.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggersTest : public GameTest {
protected:
    /// `shape` holds the component's fields and `object` more keys of its object.
    template <class T>
    Ref<T> Make(std::string_view name, Vec2 at, std::string_view shape = "", std::string_view object = "") {
        const char* type = std::is_same_v<T, Collider> ? "Collider" : "TriggerArea";
        // The extra object keys are spliced in before "components", so a non-empty `object` must
        // end with a comma.
        const auto made = game.SpawnJson(
            fmt::format(R"({{"name": "{}", {} "components": {{"{}": {{{}}}}}}})", name, object, type, shape));
        // Keeps the depth given in the JSON, which the case with z = 50 relies on.
        made->GetTransform().SetPosition({at, made->GetTransform().Position().z});
        return made->template GetComponent<T>();
    }

    /// An area whose events are noted as "area+body" and "area-body".
    Ref<TriggerArea> Area(std::string name, Vec2 at, std::string_view shape = "",
                          std::string_view object = "") {
        const auto area = Make<TriggerArea>(name, at, shape, object);
        // The name is captured by copy, because the listener runs long after this call has
        // returned.
        area->OnEnter.Add(
            &owner, [=, this](Ref<Collider> c) { events.push_back(name + "+" + c->GetObject().Name()); });
        area->OnExit.Add(
            &owner, [=, this](Ref<Collider> c) { events.push_back(name + "-" + c->GetObject().Name()); });
        return area;
    }

    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> Step() {
        game.Step();
        return Take();
    }

    static void Move(Ref<Component> component, Vec2 to) { component->GetTransform().SetPosition({to, 0}); }
    // Goes off and on with no frame between, so a system that merely compared states once a frame
    // would miss it.
    static void Restart(Ref<Component> component) {
        component->GetObject().SetActive(false);
        component->GetObject().SetActive(true);
    }

    static constexpr Vec2 kAway{20, 20};
    Object owner;
    std::vector<std::string> events;
};

TEST_F(TriggersTest, ReportsChangesOnceByAreaWithExitsFirstInTheOrderOfSwitchingOn) {
    Area("A", {0, 0}, R"("Radius": 3)");
    Area("B", {2, 0});
    const auto x = Make<Collider>("x", kAway);
    const auto y = Make<Collider>("y", {2, 0});
    const auto z = Make<Collider>("z", {-2, -2});
    // Default circles have radius 0.5. The body at (-2, -2) is 2.83 from A, within 3 + 0.5, but
    // 4.47 from B.
    EXPECT_THAT(Step(), ElementsAre("A+y", "A+z", "B+y"));
    EXPECT_THAT(Step(), IsEmpty());

    Move(x, {2, 0});
    Move(y, kAway);
    Move(z, kAway);
    // Exits come before entries within one area, not across the whole pass: A's entry precedes B's
    // exit.
    EXPECT_THAT(Step(), ElementsAre("A-y", "A-z", "A+x", "B-y", "B+x"));
}

TEST_F(TriggersTest, FollowsPlacementAndLayersAndIgnoresZ) {
    const char* beam = R"("Shape": "Box", "Size": [4, 0.2], "Offset": [2, 0])";
    const char* dot = R"("Radius": 0.1)";
    const char* square = R"("Shape": "Box")";
    // Two default circles touch at distance 1, and touching counts. A circle grows by the larger
    // scale without its sign: 0.5 * 4 + 0.5 = 2.5 reaches 2.4. The beam spans x from 0 to 4, and a
    // scale of -2 turns that into 0 to -8, which holds -7. Turned by 45 degrees it passes through
    // (2, 2), but (2, 1) lies 0.71 beside it.
    const struct {
        const char *area, *areaObject;
        Vec2 at;
        const char *body, *bodyObject;
        bool overlaps;
    } cases[] = {
        {"", "", {1, 0}, "", R"("position": [0, 0, 50],)", true},  // touching
        {"", "", {1.01f, 0}, "", "", false},
        {"", R"("scale": [-4, 1],)", {0, 2.4f}, "", "", true},
        {beam, "", {3.9f, 0}, dot, "", true},
        {beam, R"("rotation": 45,)", {2, 2}, dot, "", true},
        {beam, R"("rotation": 45,)", {2, 1}, dot, "", false},
        {beam, R"("scale": [-2, 1],)", {-7, 0}, dot, "", true},
        {R"("Shape": "Box", "Size": [9, 9])", "", {1, 1}, dot, "", true},  // far from every side
        {"", "", {0.9f, 0.9f}, square, "", false},                         // off the corner
        {"", "", {0.8f, 0.8f}, square, "", true},
        {square, "", {1.15f, 0}, square, R"("rotation": 45,)", true},
        {square, "", {1, 1}, square, R"("rotation": 45,)", false},
        {square, R"("scale": 0,)", {0.09f, 0.09f}, dot, "", false},
        {R"("Layers": ["Enemy"])", "", {0, 0}, "", R"("layer": "Enemy",)", true},
        {R"("Layers": ["Enemy"])", "", {0, 0}, "", R"("layer": "Hero",)", false},
    };
    // In the square cases the nearest corner decides: with the square at (0.9, 0.9) it is (0.4,
    // 0.4), 0.57 from the circle's centre and outside 0.5, while at (0.8, 0.8) it is 0.42 away.
    // Two squares, one turned, reach 0.5 + 0.71 = 1.21 along x, so 1.15 overlaps.
    for (int i = 0; const auto& c : cases) {
        const auto area = Area("A", {0, 0}, c.area, c.areaObject);
        const auto body = Make<Collider>("x", c.at, c.body, c.bodyObject);
        EXPECT_EQ(Step().size(), c.overlaps ? 1u : 0u) << "case " << i;
        // The area goes first because it forgets silently; destroying the body first would leave
        // an exit note for the next case.
        area->GetObject().DestroyNow();
        body->GetObject().DestroyNow();
        ++i;
    }
}

TEST_F(TriggersTest, AColliderThatGoesOffOrIsDestroyedExitsAtOnce) {
    Area("A", {0, 0});
    const auto x = Make<Collider>("x", {0, 0});
    Step();

    Restart(x);
    // Taken without a step, which shows that the exit is sent while the collider switches off.
    EXPECT_THAT(Take(), ElementsAre("A-x"));
    EXPECT_THAT(Step(), ElementsAre("A+x"));

    x->GetObject().Destroy();
    EXPECT_THAT(Step(), ElementsAre("A-x"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggersTest, AnAreaThatGoesOffForgetsSilentlyEvenWithinOneFrame) {
    const auto area = Area("A", {0, 0});
    Make<Collider>("x", {0, 0});
    Step();

    Restart(area);
    // The second entry without an exit shows that the area dropped its old overlaps, though it was
    // on again before the next pass.
    EXPECT_THAT(Step(), ElementsAre("A+x"));
}

TEST_F(TriggersTest, AnAreaSwitchedOnByAListenerIsResolvedInThatPassWhereItThenStands) {
    const auto blast = Area("Blast", kAway, R"("Radius": 2)", R"("active": false,)");
    const auto shot = Area("Shot", {0, 0});
    Make<Collider>("x", {0, 0});
    Make<Collider>("y", {0.5f, 0});
    shot->OnEnter.Add(&owner, [&] {
        // Switching off after the first entry keeps the second body from being reported to this
        // area, though it overlaps too.
        shot->GetObject().SetActive(false);
        blast->GetObject().SetActive(true);
        // Moved after being switched on, so the pass must use the place where the area stands when
        // its turn comes.
        Move(blast, {0, 0});
    });

    EXPECT_THAT(Step(), ElementsAre("Shot+x", "Blast+x", "Blast+y"));
}

TEST_F(TriggersTest, ListenersMayDestroyReuseAndThrow) {
    const auto first = Area("A", {0, 0});
    const auto doomed = Area("Doomed", {0, 0});
    Area("B", {0, 0});
    const auto x = Make<Collider>("x", {0, 0});
    const auto y = Make<Collider>("y", {0, 0});
    const auto reused = Make<Collider>("reused", {0, 0});
    Make<Collider>("last", {0, 0});
    first->OnEnter.Add(&owner, [&](Ref<Collider> entered) {
        if (entered != x) return;
        x->GetObject().DestroyNow();
        y->SetEnabled(false);
        doomed->GetObject().DestroyNow();
        Restart(reused);
        Move(reused, kAway);
        // Many new areas and bodies, placed so that they never meet, may take the freed places or
        // make storage grow while the pass is still walking it.
        for (int i = 0; i < 100; ++i) Make<TriggerArea>("More", -kAway), Make<Collider>("more", kAway);
        throw std::runtime_error("listener failed");
    });

    // The destroyed body exits at once. The disabled and the moved one are skipped, the doomed
    // area is silent, and the exception does not keep the last body from A and B.
    EXPECT_THAT(Step(), ElementsAre("A+x", "A-x", "A+last", "B+last"));
    game.ExpectError("listener failed");
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggersTest, AnAreaThatRestartsItselfOnEveryEntryCannotHangTheFrame) {
    const auto area = Area("A", {0, 0});
    Make<Collider>("x", {0, 0});
    area->OnEnter.Add(&owner, [&] { Restart(area); });

    // Some repeats within the frame are allowed, but their number must be bounded.
    EXPECT_THAT(Step().size(), testing::AllOf(testing::Gt(1u), testing::Lt(100u)));
}

TEST_F(TriggersTest, AgreesWithTestingEveryPairAlsoFarOutsideTheGrid) {
    RandomGenerator random(7);
    const auto scatter = [&](Ref<TriggerShape> shape) {
        // Some shapes go 500 units off on both axes, to cover places outside the grid.
        const float farOff = random.Range(0, 4) == 0 ? 500.f : 0.f;
        Move(shape, Vec2{random.Range(-6.f, 6.f), random.Range(-6.f, 6.f)} + farOff);
        shape->GetTransform().SetRotation(RotationZ(random.Range(0.f, 360.f)));
        shape->GetTransform().SetLocalScale({random.Range(0.2f, 5.f), random.Range(0.2f, 2.f), 1});
        shape->SetShape(random.Range(0, 2) ? TriggerShape::Shape::Box : TriggerShape::Shape::Circle);
        shape->GetObject().SetLayer(random.Range(0, 3));
    };
    std::vector<Ref<TriggerArea>> areas;
    std::vector<Ref<Collider>> bodies;
    // Mirrors the events: an entry must be new and an exit must remove exactly one pair, so
    // doubled or stray events fail where they occur.
    std::set<std::pair<int, Collider*>> reported;
    for (int i = 0; i < 40; ++i) {
        bodies.push_back(Make<Collider>("x", {0, 0}));
        areas.push_back(Make<TriggerArea>("A", {0, 0}, R"("Layers": [0, 2])"));
        areas[i]->OnEnter.Add(&owner,
                              [&, i](Ref<Collider> c) { EXPECT_TRUE(reported.emplace(i, c.Get()).second); });
        areas[i]->OnExit.Add(&owner,
                             [&, i](Ref<Collider> c) { EXPECT_EQ(reported.erase({i, c.Get()}), 1u); });
    }

    for (int frame = 0; frame < 20; ++frame) {
        for (const auto area : areas) scatter(area);
        for (const auto body : bodies) scatter(body), body->SetEnabled(random.Range(0, 5) > 0);
        // A body whose position is not a number must neither upset the pass nor differ from the
        // direct check.
        Move(bodies[0], Vec2(std::numeric_limits<float>::quiet_NaN()));
        game.Step();

        std::set<std::pair<int, Collider*>> expected;
        for (int i = 0; i < std::ssize(areas); ++i) {
            for (const auto body : bodies) {
                // The areas listen to layers 0 and 2, so bodies on layer 1 are left out here.
                if (body->IsLive() && body->GetObject().Layer() != 1 &&
                    areas[i]->WorldFigure().Overlaps(body->WorldFigure()))
                    expected.emplace(i, body.Get());
            }
        }
        // Without any overlap the comparison below would prove nothing.
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(reported, expected) << "frame " << frame;
    }
    // Areas that go off send no exits, so no listener can reach the local set after it is gone.
    for (const auto area : areas) area->SetEnabled(false);
}

TEST_F(TriggersTest, ThePointQueryFindsLiveCollidersWhereTheyAreNow) {
    Area("A", {3, 0});
    const auto box =
        Make<Collider>("box", {0, 0}, R"("Shape": "Box", "Size": [8, 1])", R"("layer": "Building",)");
    const auto moved = Make<Collider>("moved", kAway);
    Make<Collider>("off", {3, 0}, R"("enabled": false)");
    game.Step();
    Move(moved, {3, 0.4f});

    // The point is inside the box and 0.4 from the moved circle, whose new place no pass has seen
    // yet. The area and the disabled collider are left out.
    EXPECT_THAT(Triggers::Get().CollidersAt({3, 0}), ElementsAre(box, moved));
    // 0.6 is above the box's half height of 0.5 but 0.2 from the circle's centre.
    EXPECT_THAT(Triggers::Get().CollidersAt({3, 0.6f}), ElementsAre(moved));
    EXPECT_THAT(Triggers::Get().CollidersAt({3, 0}, LayerMask::Of(box->GetObject().Layer())),
                ElementsAre(box));
}

}  // namespace
