/*
 * Checks toggles that share a group, where showing one hides the one shown before, and a list that
 * copies its first item as often as needed and reuses the copies. Two small components record what
 * is done to them, so the tests can count the calls. They are registered before the JSON that
 * names them is spawned.
 */
#include "foundation/foundation_test.h"
#include "foundation/layout/list_item_generator.h"
#include "foundation/toggle/bex_toggle.h"

namespace {

struct Blink : BexToggleEffect {
    // Adds to a string that is not cleared, so a check sees every call since the object was
    // spawned.
    void Visable() override { calls += '+'; }
    void Disable() override { calls += '-'; }
    std::string calls;
};

struct Row : Component, IListItemTemplate {
    static void Describe(Fields<Row>& fields) { fields.Optional("IsCurrent", &Row::isCurrent); }
    // The original starts with the flag set, so a cleared flag shows that an item was prepared
    // before copying.
    void PrepareForCopy() override { isCurrent = false; }
    void OnEnable() override { ++shown; }
    bool isCurrent = true;
    int shown = 0;
};

using Toggles = FoundationTest;
using ListItems = FoundationTest;

TEST_F(Toggles, AGroupShowsOneMemberAtATime) {
    RegisterComponents<Blink>();
    const auto group = game.SpawnJson(R"({"components": {"BexToggleGroup": {}}, "children": [
        {"name": "A", "components": {"BexToggle": {"group": "/"}}},
        {"name": "B", "components": {"BexToggle": {"group": "/"}}},
        {"name": "C", "components": {"BexToggle": {"group": "/", "effect": "."}, "Blink": {}}}]})")
                           ->GetComponent<BexToggleGroup>();
    const auto a = game.Find<BexToggle>("A"), b = game.Find<BexToggle>("B"), c = game.Find<BexToggle>("C");
    const auto visible = [&] { return std::vector{a->Visible(), b->Visible(), c->Visible()}; };
    // With nothing chosen, the group shows its first member.
    EXPECT_EQ(visible(), (std::vector{true, false, false}));

    b->Show();
    // Hiding a member that is not the current one must not disturb the group, so B stays.
    a->Hide();
    EXPECT_EQ(visible(), (std::vector{false, true, false}));
    EXPECT_EQ(group->Current(), b);

    c->Show();
    c->Show();
    c->Hide();
    EXPECT_EQ(game.Find<Blink>("C")->calls, "+-+-");
    EXPECT_EQ(visible(), (std::vector{false, false, false}));
    // Hiding the current member leaves the group with none; no other member takes its place.
    EXPECT_FALSE(group->Current());
}

TEST_F(Toggles, OneWithoutAGroupIsLoggedAndStaysAsItIs) {
    const auto stray = game.SpawnJson(R"({"name": "Stray", "components": {"BexToggle": {}}})");
    stray->GetComponent<BexToggle>()->Hide();
    // Without a group, Hide does not switch the object off. It only logs an error that names it.
    EXPECT_TRUE(stray->IsActive());
    game.ExpectError("Stray");
}

TEST_F(ListItems, AreCopiedOnceAndShownAnewEachTime) {
    RegisterComponents<Row>();
    const auto list = game.SpawnJson(R"({
        "components": {"ListItemGenerator": {"_container": ".", "_lstAllItems": ["First"]}},
        "children": [{"name": "First", "components": {"Row": {}}}]})")
                          ->GetComponent<ListItemGenerator>();
    const std::vector<Ref<Row>> rows = list->Setup<Row>(3);
    ASSERT_EQ(rows.size(), 3u);
    // Copies made by the typed call keep the flag, while the untyped Setup(4) below gives a new
    // copy with the flag cleared.
    EXPECT_TRUE(rows[2]->isCurrent);

    EXPECT_EQ(list->Setup(1).size(), 1u);
    EXPECT_TRUE(rows[0]->isCurrent) << "nothing was copied";
    // Enabled once on spawning and once by each of the two calls, since a reused row is switched
    // off and on again.
    EXPECT_EQ(rows[0]->shown, 3);
    EXPECT_FALSE(rows[1]->IsLive());

    // Three rows exist already, so only the fourth is a new copy.
    EXPECT_FALSE(list->Setup(4).back()->GetComponent<Row>()->isCurrent);
    // A negative count gives no rows but destroys none either, so the four children remain.
    EXPECT_TRUE(list->Setup<Row>(-1).empty());
    EXPECT_EQ(list->GetTransform().ChildCount(), 4);

    EXPECT_TRUE(SceneObject::Create("Bare")->AddComponent<ListItemGenerator>()->Setup(2).empty());
    game.ExpectError("[ListItemGenerator]: need at least 1 item for prefab!");
}

}  // namespace
