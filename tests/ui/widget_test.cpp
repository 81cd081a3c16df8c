/*
 * Runs toasts, badges, presets, a canvas, the focus mask and typed text through simulated time,
 * and takes screenshots. Some tests describe their objects in JSON and spawn them; others use what
 * the fixture's services have put in place. Objects are found by path, so names in the JSON and in
 * the lookups must agree. Timed checks sit before or after the moment something changes, so new
 * default durations can fail them.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_atlas.h"
#include "ui/alert/ui_alert_effect_manager.h"
#include "ui/alert/ui_alert_manager.h"
#include "ui/effect/tween_do_text.h"
#include "ui/effect/ui_focus_mask_controller.h"
#include "ui/hud/ui_global_animation.h"
#include "ui/notice/ui_notice_item.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;
using WidgetTest = UiTest;

TEST_F(WidgetTest, ToastsAreThrottledAndANewOneStartsAfreshOnTheSameItem) {
    // With the slow default times the first is still rising when the next is let through.
    SpawnOnCanvas(
        R"({"name": "Slow", "components": {"UIAlertEffectManager": {"alertContainer": ".", "alertPrefab": "@ui/toast"}}})");
    const auto toasts = game.Find<UIAlertEffectManager>("Slow");
    toasts->ShowAlertMessage("one", AlertType::Normal);
    game.Run(1);
    // Comes 1 s after "one" and is dropped; 0.6 s later the next message gets through.
    toasts->ShowAlertMessage("two", AlertType::Normal);
    EXPECT_EQ(TextOf("Slow/Text"), "one");
    game.Run(0.6f);
    toasts->ShowAlertMessage("three", AlertType::Error);
    const auto item = game.Find<UIAlertItemWithEffect>("Slow/toast");
    game.Run(1);
    EXPECT_EQ(TextOf("Slow/Text"), "three");
    // "three" uses the item that showed "one", and its alpha is back near zero, so the animation
    // began again instead of going on. The later checks come 4.9 s and 7.1 s after that message.
    EXPECT_LT(item->AlertMessage->Alpha(), 0.1f);
    game.Run(3.9f);
    EXPECT_EQ(item->AlertMessage->GetColor(), item->AlertErrorColor);
    EXPECT_EQ(item->GetTransform().LocalPosition().y, 400);
    game.Run(2.2f);
    EXPECT_FALSE(item->GetObject().IsActive());
    EXPECT_EQ(toasts->GetTransform().ChildCount(), 1);
}

TEST_F(WidgetTest, StackedToastsQueueAndKeepTheOrderOfTheirRows) {
    const auto toasts = game.Find<UIAlertManager>("Toasts");
    toasts->ShowAlertMessage(AlertType::Normal, {"+5", RequireSprite("common/Gold"), "won"});
    toasts->ShowAlertMessage(AlertType::Normal, {""});
    // This reference is read again after the toast has ended, which works because the row is
    // switched off and not destroyed.
    const Transform& rows = toasts->GetTransform().Child(0);
    EXPECT_EQ(rows.Child(0).GetComponent<CanvasText>()->Text(), "+5");
    EXPECT_EQ(rows.Child(1).GetComponent<Image>()->GetSprite()->name, "Gold");
    EXPECT_EQ(rows.Child(2).GetComponent<CanvasText>()->Text(), "won");
    EXPECT_EQ(toasts->GetTransform().ChildCount(), 1);
    game.Run(0.9f);
    game.ExpectError("[Show Alert] Wrong data");
    EXPECT_EQ(rows.Child(1).GetComponent<Image>()->Alpha(), 1);
    game.Run(1.2f);
    EXPECT_FALSE(rows.GetObject().IsActive());
}

TEST_F(WidgetTest, BadgesFollowTheirTriggerWhicheverComesFirst) {
    auto& notices = UINoticeManager<std::string>::Instance();
    // Set before a badge for it exists: A must pick the status up when it spawns, while B spawns
    // first and gets its status later.
    notices.UpdateInfo("Early", NoticeStatus::Green, 0);
    SpawnOnCanvas(
        R"({"name": "A", "base": "ui/badge", "components": {"UIZeltoNoticeItem": {"Trigger": "Early"}}},
        {"name": "B", "base": "ui/badge", "components": {"UIZeltoNoticeItem": {"Trigger": "Late", "_txt": "Count"}},
         "children": [{"name": "Count", "base": "ui/label"}]})");
    EXPECT_EQ(game.Find<Image>("A")->GetSprite()->name, "badge_green");
    EXPECT_TRUE(game.IsShown("A") && !game.IsShown("B"));

    // Sources are counted once each: a, b and a again make 2, and removing b leaves 1.
    for (const char* source : {"a", "b", "a"}) notices.AddInfo("Late", NoticeStatus::Red, source);
    EXPECT_EQ(TextOf("B/Count"), "2");
    notices.RemoveInfo("Late", NoticeStatus::Red, "b");
    EXPECT_EQ(TextOf("B/Count"), "1");

    game.Find<UIZeltoNoticeItem>("A")->UpdateTrigger("Late");
    // B goes while its trigger is still in use. A has moved from Early to Late, so clearing Early
    // must leave it shown, and clearing Late hides it although source a was not removed.
    game.Find("B").DestroyNow();
    notices.UpdateInfo("Early", NoticeStatus::None, 0);
    EXPECT_TRUE(game.IsShown("A"));
    notices.UpdateInfo("Late", NoticeStatus::None, 0);
    EXPECT_FALSE(game.IsShown("A"));
}

TEST_F(WidgetTest, TheHudShowsThePresetOnTopOfTheStack) {
    SpawnOnCanvas(R"({"name": "Hud", "components": {
            "UIGlobal": {"AnimComp": "."}, "UIGlobalAnimation": {"_raycaster": "/", "_lstItems": ["../Piece"]}}},
        {"name": "Piece", "position": [0, 2000], "components": {"Canvas": {}, "UIGlobalAnimationItem": {
            "_name": "Top", "_rTrans": ".", "_rTransCanvasRoot": "/", "_diablePos": [0, 2000], "_enablePos": [0, 800]}}},
        {"name": "A", "components": {"UIGlobalAnimationSetting": {"_info": {"LstItems": [{"Name": "Top", "Enable": true}]}}}},
        {"name": "B", "components": {"UIGlobalAnimationSetting": {"_info": {"LstItems": [
            {"Name": "Top", "Enable": true, "UseCustom": true, "Anchor": "UpperRight", "AnchorPos": [-100, -50]}]}}}})");
    const auto a = game.Find<UIGlobalAnimationSetting>("A");
    const auto b = game.Find<UIGlobalAnimationSetting>("B");
    const auto raycaster = game.Find<CanvasRaycaster>("Stage");
    // Runs the game as well as reading the position, so each call moves time on by 0.6 s. Rounding
    // lets the end of a movement be compared exactly.
    const auto settled = [&] {
        game.Run(0.6f);
        return glm::round(game.Find("Piece").GetRect().AnchoredPosition());
    };
    // B's corner offset seen from the centre: on a canvas of 1080 by 1920, 540 - 100 = 440 and 960
    // - 50 = 910.
    const Vec2 ofA(0, 800), ofB(440, 910);

    a->Show();
    EXPECT_FALSE(raycaster->IsEnabled());
    EXPECT_EQ(settled(), ofA);
    EXPECT_TRUE(raycaster->IsEnabled());
    b->Show();
    EXPECT_EQ(settled(), ofB);
    b->Hide();
    EXPECT_EQ(settled(), ofA);

    // Removing a preset from under the top changes nothing.
    b->Show();
    a->Show();
    b->Hide();
    EXPECT_EQ(settled(), ofA);
    // A was shown twice, yet one Hide takes it off the stack; with no preset left, the piece goes
    // to its disabled position and its canvas is switched off.
    a->Hide();
    EXPECT_EQ(settled(), Vec2(0, 2000));
    EXPECT_FALSE(game.Find<Canvas>("Piece")->IsEnabled());
}

TEST_F(WidgetTest, ACanvasGetsTheInterfaceCameraAndFollowsTheSafeArea) {
    game.SpawnJson(
        R"({"name": "Stage", "base": "ui/canvas", "components": {"UICanvas": {"_safeAreaTransform": "Safe"}},
                       "children": [{"name": "Safe", "inset": [0, 0, 0, 0]}]})");
    EXPECT_EQ(game.Find<Canvas>("Stage")->GetCamera(), UIManager::Instance()->UICamera);
    game.Step();
    Screen::Set({.size = {1080, 2340}, .unsafeMin = {0, 102}, .unsafeMax = {0, 132}});
    game.Step(2);
    const Rect safe = ScreenRectOf(game.Find("Safe").GetRect());
    // 102 are kept free at one end and 132 at the other, which leaves 2340 - 102 - 132 = 2106.
    EXPECT_NEAR(safe.y, 102, 0.1f);
    EXPECT_NEAR(safe.height, 2106, 0.1f);
}

TEST_F(WidgetTest, TheFocusMaskLetsTouchesThroughItsHoleAndObeysTheLastRequest) {
    SpawnOnCanvas(
        R"({"name": "Lit", "base": "ui/button_icon", "position": [200, 300]}, {"name": "Dark", "base": "ui/button_icon"})");
    const auto focus = UIFocusMaskController::Instance();
    const Task<> replaced = focus->Show({.ScreenPoint = game.PointOf("Dark")}, 0.5f);
    // Replaces the request above, whose task must then finish rather than wait for ever; the
    // rectangle request replaces this one in turn, so the circle must be off.
    focus->Show({.ScreenPoint = game.PointOf("Dark")}, 0.5f);
    game.Step(2);
    focus->Show({game.PointOf("Lit"), Vec2(1), UIFocusMaskController::Shape::Rectangle});
    game.Run(1);
    EXPECT_TRUE(replaced.Succeeded());
    EXPECT_FALSE(game.Find("FocusMask/Circle").IsActive());
    game.Tap("Lit");
    EXPECT_ANY_THROW(game.Tap("Dark"));
    focus->Hide();
    game.Run(0.5f);
    game.Tap("Dark");
    EXPECT_FALSE(game.IsShown("FocusMask/Veil"));
    focus->Show({.ScreenPoint = game.PointOf("Lit")});
    game.Run(0.5f);
    EXPECT_ANY_THROW(game.Tap("Dark"));
}

TEST_F(WidgetTest, TypingTakesItsTimeAndReportsItsEndOnce) {
    SpawnOnCanvas(R"({"name": "Talk", "base": "ui/label", "components": {"TweenDoText": {"_txt": "."}}})");
    const auto typist = game.Find<TweenDoText>("Talk");
    typist->Play("dropped", 0, 0, Note("dropped"));
    typist->Play("0123456789", 0, 0, Note("short"));
    game.Run(0.7f);
    EXPECT_EQ(TextOf("Talk"), "01234");
    game.Run(0.65f);
    typist->Stop();
    EXPECT_THAT(TakeNotes(), ElementsAre("short"));

    typist->Play(std::string(100, 'x'), 0, 0, Note("long"));
    game.Run(3.9f);
    EXPECT_TRUE(typist->IsTweenerRunning());
    // Stopping in the middle puts up the whole text and reports the end; the extra second below
    // would bring out a second report.
    typist->Stop();
    EXPECT_EQ(TextOf("Talk").size(), 100u);
    game.Run(1);
    EXPECT_THAT(notes, ElementsAre("long"));
}

TEST_F(WidgetTest, TheBaseTemplatesDraw) {
    // Waits for the animations, takes the picture, then hides Gallery at once so that it is not in
    // the next one. Later calls find it hidden already.
    const auto shoot = [&](std::string_view name) {
        game.Run(0.7f);
        game.Screenshot(name);
        UIManager::Instance()->GetPopup("Gallery")->Hide(true);
    };
    UINoticeManager<std::string>::Instance().UpdateInfo("Battle", NoticeStatus::Red, 0);
    UIManager::ShowPopup("Page");
    UIManager::ShowPopup("Gallery");
    shoot("ui_popup");
    UIFocusMaskController::Instance()->Show({game.PointOf("Page/Battle"), Vec2(2.4f)});
    UIManager::ShowAlertMessage("Not enough gold to upgrade", AlertType::Error);
    shoot("ui_toast_badge_focus");
    EXPECT_TRUE(game.IsShown("Toasts/Text") && game.IsShown("Battle/Badge"));
    UIFocusMaskController::Instance()->Hide();
    // Gives the mask and the toast time to go before the next picture: with the 0.7 s above, the
    // toast has had 2.7 s, and the stacked one in the earlier test was gone after 2.1 s.
    game.Run(2);
    UIManager::ShowMessage("Confirm", "Are you sure to quit battle?", UIMessageBox::MessageBoxType::Yes_No);
    shoot("ui_message_box");
}

}  // namespace
