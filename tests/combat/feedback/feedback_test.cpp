/*
 * Checks what the player sees of a fight: damage numbers, health bars, the red flash on a hit and
 * sorting by depth. The damage numbers use an arena with a template of their own and run through
 * the manager's pool. Health bars are driven directly with chosen time steps, while flashes and
 * sorting run on game ticks of 1/32 second.
 */
#include "combat/duel_test.h"
#include "combat/feedback/damage_number.h"
#include "combat/feedback/health_bar.h"
#include "engine/math/random.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/world_text.h"

namespace {

using namespace TD;

class DamageNumberTest : public CombatTest {
protected:
    DamageNumberTest() {
        game.WriteAsset("templates/number.json", R"({
            "components": {"DamageNumber": {"_txt": "Label", "_lstColors": ["#fff", "#f00"]}},
            "children": [{"name": "Label", "components": {"WorldText": {}}}]})");
        game.WriteAsset(
            "templates/numbered_arena.json",
            R"({"base": "arena/arena", "components": {"ArenaTemplates": {"_damageNumber": "@number"}}})");
        // Built here and not as a plain member, because its template refers to assets that must be
        // written first.
        arena.emplace(game, "numbered_arena");
    }

    Ref<WorldText> Show(double damage, bool isCrit = false) {
        number = arena->Manager().GetDamageNumber();
        number->Setup(anchor, damage, isCrit);
        return number->GetObject().GetComponentInChildren<WorldText>();
    }

    std::optional<Arena> arena;
    Ref<Transform> anchor = game.SpawnJson(R"({"position": [3, 4]})")->GetTransform();
    Ref<DamageNumber> number;
};

TEST_F(DamageNumberTest, RoundsHalvesToEvenAndColoursCriticalHits) {
    // Both 1.5 and 2.5 give "2", a small negative shows no minus sign, and 1e10 would overflow a
    // 32-bit integer.
    const std::pair<double, const char*> cases[] = {{0.5, "0"},  {1.5, "2"},  {2.5, "2"},
                                                    {2.51, "3"}, {-0.2, "0"}, {1e10, "10000000000"}};
    for (const auto& [damage, text] : cases) EXPECT_EQ(Show(damage)->Text(), text);
    EXPECT_EQ(Show(1, true)->TextColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Show(1)->TextColor(), kWhite);
}

TEST_F(DamageNumberTest, PopsFliesAndGoesBackToItsPoolAfterDriftingByChance) {
    // A copy of the global generator foretells the draw: its first value is the drift that the
    // number will take, without disturbing the original.
    RandomGenerator chance = GlobalRandom();
    const float drift = chance.Range(-1.f, 1.f);
    const Transform& label = Show(7)->GetTransform();
    EXPECT_THAT(label.Position(), IsAt(3, 4));
    EXPECT_EQ(label.LocalScale(), Vec3(0));

    float highest = 0;
    float largest = 0;
    game.RunUntil(
        [&] {
            // Sampled along the way because both peaks are passed: the label rises to 0.59 and
            // settles at 0.3, and its scale overshoots to 1.1.
            highest = std::max(highest, label.LocalPosition().y);
            largest = std::max(largest, label.LocalScale().x);
            return !number->IsLive();
        },
        0.45f);
    EXPECT_NEAR(highest, 0.59f, 0.01f);
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_THAT(label.LocalPosition(), IsAt(drift, 0.3f));
    // Both generators agree on the next value only if the number drew exactly once.
    EXPECT_EQ(GlobalRandom().Value(), chance.Value()) << "one draw a number";

    const Ref<DamageNumber> first = number;
    Show(8);
    EXPECT_EQ(number, first);
    // Switching it off before any step must cancel the animation, leaving the scale at 0, and
    // still return the number to its pool.
    number->GetObject().SetActive(false);
    game.Run(0.5f);
    EXPECT_EQ(label.LocalScale(), Vec3(0));
    EXPECT_EQ(arena->Manager().GetDamageNumber(), first);
}

class FeedbackTest : public DuelTest {
protected:
    // The fields come before another JSON member, so a non-empty string must end with a comma.
    Ref<HealthBar> Bar(std::string_view fields) {
        return game
            .SpawnJson(fmt::format(R"({{"components": {{"HealthBar": {{{} "_tranScale": "Fill"}}}},
            "children": [{{"name": "Fill", "scale": [1, 2]}}]}})",
                                   fields))
            ->GetComponent<HealthBar>();
    }
};

TEST_F(FeedbackTest, AHealthBarHidesAFullDurationAfterItsLastChange) {
    const auto bar = Bar(R"("_autoHideDur": 2,)");
    // Two waits of 1.5 add up to 3 seconds, more than the 2 allowed, yet the bar stays because the
    // second Set starts the time anew.
    for (const float health : {0.5f, 0.25f}) {
        bar->Set(health);
        bar->UpdateDt(1.5f);
    }
    EXPECT_TRUE(bar->IsLive());
    // Health scales the width alone; the height of 2 from the template is kept.
    EXPECT_EQ(game.Find("Fill").GetTransform().LocalScale(), Vec3(0.25f, 2, 1));
    bar->UpdateDt(0.5f);
    EXPECT_FALSE(bar->IsLive());
    bar->Set(1);
    EXPECT_TRUE(bar->IsLive());
}

TEST_F(FeedbackTest, ALastingHealthBarHidesOnlyWhenItIsEmpty) {
    // One bar has no hiding time, the other has one that _alwaysShow overrules. Both vanish at
    // zero health.
    for (const auto bar : {Bar(""), Bar(R"("_autoHideDur": 2, "_alwaysShow": true,)")}) {
        bar->Set(0.5f);
        bar->UpdateDt(100);
        EXPECT_TRUE(bar->IsLive());
        bar->Set(0);
        EXPECT_FALSE(bar->IsLive());
    }
}

TEST_F(FeedbackTest, TwoHitsMakeOneFlashThatEndsAQuarterSecondAfterTheSecond) {
    arena.Define("flasher", R"({"base": "arena/mouse", "components": {
        "SkeletonAnimation": {"Rig": "mice/mouse"}, "ChangeColorWhenTakeDamage": {"_unit": ".", "_skeletonAnim": "."}}})");
    const auto tower = arena.PlaceTower();
    const auto mouse = arena.Place("flasher", {50, 0});
    const auto skeleton = mouse->GetComponent<SkeletonAnimation>();
    Ticks(1);

    for (int hit = 0; hit < 2; ++hit) {
        Hit(tower, mouse, R"({"effects": "Impact"})");
        // A quarter second is 8 ticks. After 7 the flash is still on, and the second hit restarts
        // it, so it is red even 14 ticks after the first.
        Ticks(7);
        EXPECT_EQ(skeleton->GetTint(), (Color{1, 0, 0, 1}));
    }
    Ticks(1);
    EXPECT_EQ(skeleton->GetTint(), kWhite);
}

TEST_F(FeedbackTest, DepthSortingFollowsTheHeightAndLeavesTheOrderAloneOtherwise) {
    for (const char* components :
         {R"("IsoSorting": {}, "SpriteRenderer": {})", R"("IsoSortingGroup": {}, "SortingGroup": {})"}) {
        const auto object =
            game.SpawnJson(fmt::format(R"({{"position": [0, 1.237], "components": {{{}}}}})", components));
        const auto sorted = object->GetComponent<Sortable>();
        const auto orderAt = [&](float x, float y) {
            object->GetTransform().SetPosition({x, y, 0});
            Ticks(1);
            return sorted->SortingOrder();
        };
        // The order is the height times -100, cut towards zero: 1.237 gives -123.7 and so -123,
        // where rounding would give -124.
        EXPECT_EQ(sorted->SortingOrder(), -123);
        EXPECT_EQ(orderAt(0, -0.509f), 50);
        EXPECT_EQ(orderAt(0, 0.004f), 0);
        sorted->SetSortingOrder(7);
        // Moving sideways keeps the order that was set by hand, since the height is the same as
        // before.
        EXPECT_EQ(orderAt(5, 0.004f), 7);
    }
}

}  // namespace
