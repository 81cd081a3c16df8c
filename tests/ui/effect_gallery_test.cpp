/*
 * Plays UI effects in a loaded scene and checks where things are, how large they are and what they
 * say at chosen moments of game time. The fixture registers a sprite loader, loads the scene and
 * keeps references to the HUD, the tooltip and a reward list, which the tests then drive. A test
 * starts an effect, lets the game run for some seconds and compares screen points, scales or text,
 * while SecondsTo runs until a task ends and measures it. Callbacks write into notes, whose order
 * and count are compared afterwards.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_atlas.h"
#include "engine/task/waits.h"
#include "ui/button/ui_long_press_event_trigger.h"
#include "ui/effect/ui_fade_effect.h"
#include "ui/flight/flight_controllers.h"
#include "ui/hud/ui_global.h"
#include "ui/item/ui_item.h"
#include "ui/motion/do_jump.h"
#include "ui/motion/shake_effects.h"
#include "ui/motion/ui_tween_anchor.h"
#include "ui/tooltip/ui_tooltip.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;
using Flight = UIGlobalObjectAnim::Param;
using Place = UITooltip::Position;

const Vec2 kMiddle{540, 960};

// Suspends for a frame before it finds the sprite, so an icon is still without its new sprite
// right after Setup, and tests step the game before they look at it. The id is taken by value
// because it is used after the suspension.
Task<SpritePtr> LoadIcon(std::string id, std::string, std::string) {
    co_await NextFrame();
    co_return FindSprite("common/" + id);
}

// The id doubles as the item type. A quantity text, when given, is shown in place of the formatted
// number.
ItemInfo Item(std::string id, double quantity, std::string quantityText = {}) {
    return {.Id = id, .ItemType = id, .Quantity = quantity, .QuantityStr = std::move(quantityText)};
}

// Shared, so a test that keeps the pointer can read back what the player writes into it, such as
// ToScreenPoint, which is not set here.
std::shared_ptr<Flight> FlightOf(std::string id, double quantity) {
    return std::make_shared<Flight>(Flight{.Info = Item(id, quantity), .FromScreenPoint = kMiddle});
}

class EffectGallery : public UiTest {
protected:
    EffectGallery() {
        // Registered before the scene loads, so that the loader is there for any icon set up from
        // then on. Without one, Setup logs an error and loads nothing.
        UIIcon::RegisterGetSpriteFunc(LoadIcon);
        // Has to be marked before LoadScene, which would otherwise take the object away with the
        // old scene.
        UIManager::Instance()->GetObject().KeepAcrossScenes();
        game.LoadScene("effect_gallery");
        hud = UIGlobal::Instance();
        tips = UITooltip::Instance();
        list = game.Find<UIItemList>("Rewards");
    }

    // Measures game time, not real time. A task that is already over needs no frame and gives
    // exactly 0, which is why some callers compare with EXPECT_EQ.
    double SecondsTo(const TaskHandle& task) {
        const double start = Time::Now();
        game.RunUntil([&] { return task.IsOver(); });
        EXPECT_TRUE(task.Succeeded());
        return Time::Now() - start;
    }

    RectTransform& RectOf(std::string_view path) { return game.Find(path).GetRect(); }
    // Folds the angle into -180 to 180, so that a small turn the other way reads as a small
    // negative number: 350 becomes 350 - 360 = -10.
    float AngleOf(std::string_view path) { return std::remainder(RectOf(path).LocalEulerAngles().z, 360.f); }
    float Distance(std::string_view path, Vec2 point) { return glm::distance(game.PointOf(path), point); }

    /// Empty for a hidden one.
    static std::string AmountOf(Ref<UIItem> cell) {
        return cell->TxtQuantity()->GetObject().IsActive() ? cell->TxtQuantity()->Text() : "";
    }

    Ref<UIGlobal> hud;
    Ref<UITooltip> tips;
    Ref<UIItemList> list;
};

TEST_F(EffectGallery, ACollectedItemGrowsJumpsToItsCounterAndPunchesIt) {
    const auto flight = FlightOf("Gold", 2.5);
    const Task<> collect = hud->JumpComp->PlayCollectItem(flight);
    const Ref<SceneObject> item = game.Find("DoJump/Item");
    // The flight was made without a target; the player has looked up the counter and filled it in
    // by the time the call returns.
    EXPECT_LT(glm::distance(flight->ToScreenPoint, game.PointOf("Hud/Gold")), 1);
    // At 0.9 s the item is still growing where it started, with its gain text and trail already
    // shown.
    game.Run(0.9f);
    EXPECT_LT(Distance("DoJump/Item", kMiddle), 1);
    EXPECT_EQ(TextOf("DoJump/Item/Gain"), "+2.5");
    EXPECT_TRUE(game.IsShown("DoJump/Item/Trail"));

    // At 0.9 + 1.05 = 1.95 s the item has nearly arrived, and the counter must not have reacted
    // yet.
    game.Run(1.05f);
    EXPECT_LT(Distance("DoJump/Item", flight->ToScreenPoint), 60);
    EXPECT_EQ(RectOf("Hud/Gold").LocalScale().x, 1);
    // At 2.25 s the item has landed and is put away together with its trail, and the counter is in
    // the middle of its punch.
    game.Run(0.3f);
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->Find("Trail")->IsActive());
    EXPECT_GT(RectOf("Hud/Gold").LocalScale().x, 1.05f);
    // The task covers the punch as well as the jump: 2.25 + 0.75 makes about 3 s in all.
    EXPECT_NEAR(SecondsTo(collect), 0.75, 0.08);
    game.Step();
    EXPECT_FLOAT_EQ(RectOf("Hud/Gold").LocalScale().x, 1);
}

TEST_F(EffectGallery, FlightsTakeTheirTimeAndThoseWithoutACounterOrInfoEndAtOnce) {
    const auto spend = FlightOf("Gem", -5);
    const Task<> spending = hud->JumpComp->PlaySpendItem(spend);
    // A spend runs the other way round from a collect, so the item begins on the counter.
    EXPECT_LT(Distance("DoJump/Item", game.PointOf("Hud/Gem")), 1);
    // Joined with a bar, both labels are checked at once: the gain must be empty while the loss
    // reads "-5".
    EXPECT_EQ(TextOf("DoJump/Item/Gain") + "|" + TextOf("DoJump/Item/Loss"), "|-5");
    EXPECT_NEAR(SecondsTo(spending), 2, 0.06);
    EXPECT_NEAR(SecondsTo(hud->FlyMultiComp->PlayCollectItem(FlightOf("Gem", 1))), 2, 0.06);
    EXPECT_NEAR(SecondsTo(hud->FlyMultiComp->PlaySpendItem(FlightOf("Gem", 0))), 1, 0.06);
    // The delay counts as part of the task, so 0.5 s of waiting and 1 s of effect give 1.5 s.
    const Flight custom{.CustomSprite = RequireSprite("ui/star"), .CustomTxt = "New", .Delay = 0.5f};
    EXPECT_NEAR(SecondsTo(hud->ScaleUpComp->Play(std::make_shared<Flight>(custom))), 1.5, 0.06);

    // Nothing may wait here, not even for a frame: a flight that has no counter to go to, or no
    // info, has to finish inside the call.
    EXPECT_EQ(SecondsTo(hud->JumpComp->PlayCollectItem(FlightOf("Energy", 1))), 0);
    EXPECT_EQ(SecondsTo(hud->JumpComp->PlaySpendItem(std::make_shared<Flight>())), 0);
    EXPECT_EQ(SecondsTo(hud->JumpComp->Play(std::make_shared<Flight>())), 0);
    EXPECT_FALSE(game.IsShown("DoJump/Item"));
    // Of the four flights given to JumpComp only the first could be played, and the three that
    // ended at once left no further child behind.
    EXPECT_EQ(RectOf("DoJump").ChildCount(), 2) << "the template and one reused item";
}

// The second flight starts as soon as the first is over, in the same frame, so the player gets
// back an item that has only just landed. The start point is a copy, as it is used after a
// suspension.
Task<> RiseTwice(Ref<UIGlobalFlyup> player, Vec2 secondPoint) {
    co_await player->Play(FlightOf("Gold", 1));
    const auto second = FlightOf("Gem", 1);
    second->FromScreenPoint = secondPoint;
    co_await player->Play(second);
}

TEST_F(EffectGallery, AnItemReusedInTheFrameItLandsStartsAfresh) {
    // The task is dropped on purpose; the coroutine goes on as the game runs.
    RiseTwice(hud->FlyupComp, {200, 300});
    // Just after the change of flights. An item that kept its old state would still be near
    // kMiddle, where the first flight began, or would be faded out.
    game.Run(1.1f);
    EXPECT_LT(Distance("Flyup/Item", {200, 300}), 40);
    EXPECT_GT(game.Find<Image>("Flyup/Item/Icon")->Alpha(), 0.7f);
    // At 1.1 + 0.85 = 1.95 s the second flight is close to its end and has risen by kPixelsPerUnit
    // from its own start.
    game.Run(0.85f);
    EXPECT_LT(Distance("Flyup/Item", {200, 300 + kPixelsPerUnit}), 3);
}

TEST_F(EffectGallery, CellsWriteTheirQuantities) {
    list->Setup({Item("Gold", 1234567), Item("Gem", 2.6), Item("Gem", 0.5), Item("Gem", -1000),
                 Item("Gem", -3, "x3")});
    std::vector<std::string> amounts;
    for (const Ref<UIItem> cell : list->ListItems()) amounts.push_back(AmountOf(cell));
    // Numbers are rounded and grouped, so 2.6 reads "+3!", while 0.5 leaves the label hidden. The
    // last cell shows its given text as it is, whatever the quantity.
    EXPECT_THAT(amounts, ElementsAre("+1,234,567!", "+3!", "", "-1,000", "x3"));

    const Ref<UIItem> cell = list->ListItems()[0];
    // This form of Setup hides a negative quantity, where an ItemInfo with -1000 shows it.
    cell->Setup(nullptr, "Custom", -3);
    EXPECT_EQ(AmountOf(cell), "");
    cell->Setup(nullptr, "Custom", 3);
    EXPECT_EQ(AmountOf(cell), "+3");
    // Formats the 3 from the last Setup anew: with both flags set the plus sign goes and the
    // exclamation mark comes.
    cell->SetupQuantity(true, true);
    EXPECT_EQ(AmountOf(cell), "3!");
}

TEST_F(EffectGallery, AListReusesItsCellsUntilARefreshIsForced) {
    list->Setup(std::vector(5, Item("Gold", 1)));
    const std::vector<Ref<UIItem>> five = list->ListItems();
    // A shorter list takes the first cells again in the same order and switches the spare ones off
    // without destroying them.
    list->Setup(std::vector(3, Item("Gem", 1)));
    EXPECT_THAT(list->ListItems(), ElementsAre(five[0], five[1], five[2]));
    EXPECT_FALSE(five[3]->GetObject().IsActive());

    // The forced refresh destroys the old cells except the first and makes new ones. The
    // references are tested after a step, when the destroyed cells are gone.
    list->Setup(std::vector(2, RequireSprite("ui/star")), false, true);
    game.Step();
    EXPECT_EQ(list->ListItems()[0], five[0]);
    EXPECT_FALSE(five[1] || five[4]);
    EXPECT_EQ(RectOf("Rewards").ChildCount(), 2);
}

TEST_F(EffectGallery, IconsLoadTheirSpriteSizeAndTag) {
    UIIcon::RegisterGetTagFunc(
        [](const std::string& id, const std::string&) { return id == "Gem" ? "Best" : ""; });
    // The first cell is set up alone and given time to load, so that it has its final size before
    // further cells are copied from it.
    list->Setup({Item("Helmet", 1)});
    game.Step(2);
    list->Setup({Item("Helmet", 1), Item("Gem", 1), Item("Unknown", 1)});
    // LoadIcon takes a frame to answer, so the sprites are looked at only after two steps.
    game.Step(2);
    const auto icon = [&](int index) { return list->ListItems()[index]->Icon(); };
    EXPECT_EQ(icon(0)->ImgIcon()->GetRect().Size(), Vec2(80));
    EXPECT_EQ(icon(1)->ImgIcon()->GetRect().Size(), Vec2(120)) << "though copied from a cell at native size";
    EXPECT_TRUE(icon(1)->GetObject().Find("Best")->IsActive());
    EXPECT_FALSE(icon(1)->GetObject().Find("New")->IsActive());
    // An id for which no sprite is found falls back to the card back.
    EXPECT_EQ(icon(2)->ImgIcon()->GetSprite(), RequireSprite("ui/card_back"));

    icon(1)->Setup("Gold", "");
    game.ExpectError("why item type is None Gold");
    UIIcon::RegisterGetSpriteFunc({});
    icon(1)->Setup("Gold", "Gold");
    game.ExpectError("Please register get atlas function first");
    // Neither failed Setup may touch the picture, so the icon still shows the gem it had before.
    EXPECT_EQ(icon(1)->ImgIcon()->GetSprite(), RequireSprite("common/Gem"));
}

TEST_F(EffectGallery, AListFliesToTheCounters) {
    UIItem::RegisterItemName([](const std::string& id, const std::string&) { return id; });
    list->Setup({Item("Gold", 1200), Item("Gem", 25), Item("Energy", 5)});
    game.Step(2);
    EXPECT_EQ(list->ListItems()[1]->TxtName()->Text(), "Gem");
    const Task<> flights = list->PlayJumpEffect();
    EXPECT_LT(Distance("DoJump/Item", game.PointOf("Rewards/Cell/Icon")), 1);
    game.Run(1);
    // Plays along for the screenshot and is not waited for.
    hud->FlyupComp->Play(FlightOf("Energy", -5));
    game.Run(0.5f);
    game.Screenshot("flights");
    // Together with the 1.5 s already run this makes 3 s, as long as a single collected item
    // takes, so the flights overlap and do not queue.
    EXPECT_NEAR(SecondsTo(flights), 1.5, 0.08);
}

TEST_F(EffectGallery, ATooltipOpensOnEachSideOfItsPoint) {
    // For a box of 320 by 160, the sideways offset is 160 + 60 = 220 and the upward one 80 + 60 =
    // 140. BotRight combines half the width, 160, with 140 downwards.
    const struct {
        Place place;
        std::string name;
        Vec2 offset;
    } sides[] = {{Place::Top, "Top", {0, 140}},
                 {Place::Left, "Left", {-220, 0}},
                 {Place::Right, "Right", {220, 0}},
                 {Place::BotRight, "BotRight", {160, -140}}};
    const Vec2 point{500, 1200};
    for (const auto& [place, name, offset] : sides) {
        tips->Show(place, {.ScreenPoint = point, .Size = {320, 160}}, "Text", "Placed " + name);
        game.Run(0.6f);
        const std::string text = "Tips/" + name + "/Room/Text";
        EXPECT_LT(Distance(text, point + offset), 1) << name;
        EXPECT_EQ(RectOf(text).Size(), Vec2(320, 160));
        game.Screenshot("tooltip_" + name);
    }
    // Every Show replaced the one before, so a single position is left active. The text content
    // was carried from side to side, which leaves one instance after four shows.
    EXPECT_EQ(game.Find("Tips").GetComponentsInChildren<UITooltipPosition>().size(), 1u);
    EXPECT_EQ(game.Find("Tips").GetComponentsInChildren<UITooltipText>(Search::All).size(), 1u);
}

TEST_F(EffectGallery, ATooltipClosesByItsButtonOrTheOverlay) {
    const UITooltip::PosSetting setting{.ScreenPoint = kMiddle, .Size = {520, 340}};
    // Notes the state of the tooltip at the moment of the call: it has to count as closed before
    // the button's own action runs.
    const auto onClick = [this] { notes.push_back(tips->IsActive() ? "open" : "closed"); };
    tips->Show(Place::Top, setting, "Message",
               UITooltipMessage::Param{"Gems", "Spend them wisely.", "Go", onClick});
    game.Run(0.6f);
    game.Screenshot("tooltip_message");
    game.Tap("Message/Go");
    EXPECT_THAT(TakeNotes(), ElementsAre("closed"));

    // Opened while it closes, and with no record.
    tips->Show(Place::Top, setting, "Message", {});
    game.ExpectError("Param is null");
    game.Run(0.6f);
    // Without a record the message keeps its earlier title, but the earlier click action must not
    // be kept with it.
    EXPECT_EQ(TextOf("Message/Title"), "Gems");
    game.Tap("Message/Go");
    EXPECT_TRUE(notes.empty());

    // Content parameters travel as std::any, so one of the wrong type throws instead of being
    // ignored.
    EXPECT_THROW(tips->Show(Place::Top, setting, "TextButton", "a text"), std::bad_any_cast);
    tips->Show(Place::Bot, setting, "Picture", {});
    game.ExpectError("Not found tooltip content Picture");
    game.Tap(Vec2(50, 1500));
    // IsActive turns false with the tap, while the object stays for the closing animation: it is
    // still there after 0.4 s and gone after 0.55 s.
    EXPECT_FALSE(tips->IsActive());
    game.Run(0.4f);
    EXPECT_TRUE(game.Find("Tips/Bot").IsActive());
    game.Run(0.15f);
    EXPECT_FALSE(game.Find("Tips/Bot").IsActive());
}

TEST_F(EffectGallery, ALongPressCountsOnceAndOnlyWhileTheFingerStays) {
    game.Find<UILongPressEventTrigger>("Hold")->onLongPress.Add(&listener, Note("long"));
    // Too short to count, and the second that follows shows that the timer does not go on after
    // the finger is lifted.
    game.Hold("Hold", 0.9f);
    game.Run(1);
    game.FingerDown(game.PointOf("Hold"));
    // Leaving the object ends the press, even though the finger stays down for long enough.
    game.FingerMove(kMiddle);
    game.Run(1.2f);
    game.FingerUp();
    EXPECT_TRUE(notes.empty());

    game.FingerDown(game.PointOf("Hold"));
    game.Run(1.2f);
    EXPECT_GT(RectOf("Punch").LocalScale().x, 1.02f);
    // The finger is still down, so a trigger that started over would add a second note in this
    // time.
    game.Run(2);
    EXPECT_THAT(notes, ElementsAre("long"));
    EXPECT_EQ(RectOf("Punch").LocalScale(), Vec3(1));
}

TEST_F(EffectGallery, LoopsRunExactlyWhileTheyAreOn) {
    for (const char* name : {"Pulse", "Shake", "Jitter", "Spin", "Bob", "Drift"}) {
        RectTransform& rect = RectOf(name);
        // Follows a point away from the centre, since a turn or a change of scale would leave the
        // centre where it is.
        const auto movesFor = [&](float seconds) {
            const Vec3 corner = rect.ToWorld({40, 40, 0});
            game.Run(seconds);
            return rect.ToWorld({40, 40, 0}) != corner;
        };
        // Looks 2.1 s in, to show that the motion goes on and does not merely start.
        game.Run(2.1f);
        EXPECT_TRUE(movesFor(0.07f)) << name;
        rect.GetObject().SetActive(false);
        EXPECT_FALSE(movesFor(0.07f)) << name;
    }
    // Switching off also undoes what the loop had done to scale and angle, so nothing is left at a
    // half-way value.
    EXPECT_EQ(RectOf("Pulse").LocalScale(), Vec3(1));
    EXPECT_NEAR(AngleOf("Shake"), 0, 0.01);
}

TEST_F(EffectGallery, AWobbleSwingsTheShortWayAndEndsUpright) {
    RectOf("Wobble").SetLocalEulerAngles({0, 0, 30});
    game.Find<UIShakeNormalEffect>("Wobble")->Play();
    for (const float angle : {10.f, -10.f, 8.f}) {
        // Five steps of 0.025 s make 0.125 s, the length of one swing, so each angle is read at a
        // turning point.
        game.Step(5, 0.025f);
        EXPECT_NEAR(AngleOf("Wobble"), angle, 0.1);
    }
    // It ends at 0 and not at the 30 degrees it had before Play.
    game.Run(1.1f);
    EXPECT_NEAR(AngleOf("Wobble"), 0, 0.01);
}

TEST_F(EffectGallery, FadesEndWhereTheyShould) {
    const Ref<UIFadeEffect> fade = game.Find<UIFadeEffect>("Fade");
    const Ref<Image> image = game.Find<Image>("Fade");
    // Records the alpha at the time of the event. Both notes read "0", so the event comes before
    // the reset brings the image back to 1.
    fade->OnFinishFadeEffect.Add(&listener, [&] { notes.push_back(fmt::format("{}", image->Alpha())); });
    for (const bool reset : {true, false}) {
        fade->SetResetOnComplete(reset);
        fade->Show();
        game.Run(0.9f);
        EXPECT_EQ(image->Alpha(), reset ? 1 : 0);
    }
    EXPECT_THAT(notes, ElementsAre("0", "0"));

    const Ref<UIMoveToEffect> panel = game.Find<UIMoveToEffect>("Hud/Panel");
    panel->PlayMoveFadeOut();
    game.Run(0.4f);
    EXPECT_EQ(game.Find<CanvasGroup>("Hud/Panel")->Alpha(), 0);
    panel->PlayMoveFadeIn(true);
    game.Run(0.4f);
    EXPECT_EQ(RectOf("Hud/Panel").AnchoredPosition().x, -90);
    panel->PlayMoveFadeOut();
    // The instant variant has to stop the fade-out just begun; the 0.4 s that follow would let a
    // surviving tween move the panel away from 90.
    panel->ShowInstantFadeIn(false);
    game.Run(0.4f);
    EXPECT_EQ(RectOf("Hud/Panel").AnchoredPosition().x, 90);
}

TEST_F(EffectGallery, OfOverlappingSlidesTheLastDecides) {
    const Ref<UITweenAnchorY> slide = game.Find<UITweenAnchorY>("SlideY");
    EXPECT_NEAR(SecondsTo(slide->Hide(false)), 0.5, 0.03);
    EXPECT_FALSE(game.Find<Canvas>("SlideY")->IsEnabled());
    // The first hide would switch the canvas off when it ends, after 0.5 s. The later show must
    // prevent that, so the check comes after 0.6 s.
    slide->Hide(false);
    slide->Show(true);
    game.Run(0.6f);
    EXPECT_TRUE(game.IsShown("SlideY"));

    const Ref<UITweenAnchorX> sideways = game.Find<UITweenAnchorX>("SlideX");
    sideways->Hide(true);
    sideways->Show(false);
    // Ten steps of 0.025 s make 0.25 s, at which point the panel is still 200 short of its resting
    // place at -330.
    game.Step(10, 0.025f);
    EXPECT_NEAR(RectOf("SlideX").AnchoredPosition().x, -530, 1);
    // An inactive object cannot be animated, so Show puts it at its end position and finishes at
    // once.
    sideways->GetObject().SetActive(false);
    EXPECT_EQ(SecondsTo(sideways->Show(false)), 0);
    EXPECT_EQ(RectOf("SlideX").AnchoredPosition(), Vec2(-330, -820));
}

TEST_F(EffectGallery, JumpsCrossBetweenCameras) {
    const Ref<TransformDoJump> jump = game.Find<TransformDoJump>("Thrown");
    jump->OnComplete.Add(&listener, Note("landed"));
    jump->Play();
    game.Run(0.2f);
    // Disabling the component in mid-air cancels the jump, and with it OnComplete. The later note
    // can therefore come only from the second Play.
    jump->SetEnabled(false);
    game.Run(0.5f);
    EXPECT_TRUE(notes.empty());
    jump->SetEnabled(true);
    jump->Play();
    game.Run(0.6f);
    EXPECT_THAT(notes, ElementsAre("landed"));
    EXPECT_FALSE(jump->GetObject().IsActive());
    EXPECT_LT(Distance("Thrown", kMiddle + Vec2(240, 0)), 1);

    const Ref<RectTransformDoJump> thrower = game.Find<RectTransformDoJump>("Thrown");
    thrower->SetCam(UIManager::Instance()->UICamera);
    const Task<> thrown = thrower->PlayAsync(game.Find("Eye").GetTransform(), RectOf("Hud/Gem"),
                                             Camera::Main(), nullptr, 0.5f, 0.25f, 1, 2, Ease::Linear, false);
    // Already placed before any frame has run: Eye, seen through the main camera, falls on the
    // middle of the screen.
    EXPECT_LT(Distance("Thrown", kMiddle), 1);
    // The two times passed in add up: 0.5 + 0.25 = 0.75 s.
    EXPECT_NEAR(SecondsTo(thrown), 0.75, 0.03);
    game.Step();
    EXPECT_LT(Distance("Thrown", game.PointOf("Hud/Gem")), 1);
}

}  // namespace
