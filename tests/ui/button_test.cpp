/*
 * Tests buttons and the tabs built on the same touch input. For a button, taps and holds of given
 * lengths go in, and the names of the raised actions are gathered in notes, so the timing limits
 * show up as which names appear. For tabs, a group keeps one tab current, a controller picks tabs
 * by index, and effects give the current tab its look. Sounds are checked through the clips that
 * start.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/image.h"
#include "support/sound_log.h"
#include "ui/button/ui_button.h"
#include "ui/tab/ui_bex_tab.h"
#include "ui/tab/ui_bex_toggle.h"
#include "ui/tab/ui_tab_button.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        SpawnOnCanvas(R"({"name": "Go", "base": "ui/button_blue", "components": {
            "UIButton": {"OnDoubleClick": {"Enabled": true}, "OnLongClick": {"Enabled": true}}}})");
        // Every button action is noted in the order it is raised, so a test can compare the whole
        // sequence at once.
        button = game.Find<UIButton>("Go");
        UIButton::OnUIButtonAction.Add(
            &listener, [this](Ref<UIButton>, UIButtonBehaviorType type) { notes.push_back(EnumName(type)); });
    }

    Ref<UIButton> button;
};

TEST_F(ButtonTest, AClickPunchesAndSounds) {
    SoundLog sounds;
    game.Tap("Go");
    game.Step(3);
    // The punch is caught while it is swelling; by 0.4 s it must have settled at exactly 1.
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.05f);
    game.Run(0.4f);
    EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(1));
    EXPECT_THAT(sounds.Take(), ElementsAre("button"));
}

TEST_F(ButtonTest, OnlyAQuickSecondClickIsADoubleClick) {
    // The second tap comes 0.1 s after the first and makes a double click on top of its own click.
    // The third follows at once but starts a new pair, and the fourth comes 0.3 s later, too late
    // to complete it.
    for (const float pause : {0.1f, 0.f, 0.3f, 0.f}) {
        game.Tap("Go");
        game.Run(pause);
    }
    EXPECT_THAT(notes, ElementsAre("OnClick", "OnClick", "OnDoubleClick", "OnClick", "OnClick"));
}

TEST_F(ButtonTest, ALongPressFiresOnceAndMakesNoClick) {
    // 0.9 s is still a click. The 2.5 s hold raises the long click a single time, and its release
    // adds no click.
    game.Hold("Go", 0.9f);
    game.Hold("Go", 2.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnClick", "OnLongClick"));

    game.FingerDown(game.PointOf("Go"));
    game.Run(1.1f);
    // The finger leaves the button before it is lifted. The tap after it must count as a plain
    // click, so nothing of the long press may linger.
    game.FingerMove({10, 10});
    game.FingerUp();
    game.Tap("Go");
    EXPECT_THAT(notes, ElementsAre("OnLongClick", "OnClick"));
}

TEST_F(ButtonTest, RestsBetweenClicksAndIsNeverLeftDisabled) {
    button->AllowMultipleClicks = false;
    button->DisableButtonBetweenClicksInterval = 0.5f;
    game.Tap("Go");
    // This tap falls within the rest of 0.5 s and is lost; the one after the run counts.
    game.Tap(game.PointOf("Go"));
    game.Run(0.5f);
    game.Tap("Go");
    EXPECT_THAT(notes, ElementsAre("OnClick", "OnClick"));
    EXPECT_FALSE(button->Interactable());
    // Switching the object off in the middle of the rest would otherwise leave the button disabled
    // for good, as nothing would end the rest.
    button->GetObject().SetActive(false);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ButtonTest, APointerEnterRestsForItsInterval) {
    button->OnClick.Enabled = button->OnDoubleClick.Enabled = false;
    button->OnPointerEnter.Enabled = true;
    // The first tap raises the event, the second falls in the rest 0.2 s later, and the third,
    // after another 0.3 s, raises it again.
    for (const float pause : {0.2f, 0.3f, 0.f}) {
        game.Tap("Go");
        game.Run(pause);
    }
    EXPECT_THAT(notes, ElementsAre("OnPointerEnter", "OnPointerEnter"));
}

using TabTest = UiTest;

TEST_F(TabTest, TheCurrentButtonTabWearsTheSelectedLookAndCannotBeClicked) {
    SpawnOnCanvas(
        R"({"name": "Bar", "components": {"UIBexTabGroup": {}, "UIBexTabController": {"_lstTabs": ["A"]}},
        "children": [{"name": "A", "base": "ui/button_blue", "components": {
            "UIBexTab": {"group": "..", "effect": "."},
            "UIBexTabFullEffect": {
                "_lstImgs": [{"Img": ".", "DisableColor": "#000"}],
                "_lstTxts": [{"TxtRichLabel": "Text", "IsDisableText": true}],
                "_lstRectTrans": [{"RectTrans": "Text", "IsResize": true, "SizeDisableble": [8, 8]}]}}}]})");
    const auto a = game.Find<UIBexTab>("A");
    // The copy joins the same group but not the controller's list, which still holds A alone. It
    // is moved up by 400 so that it doesn't cover A.
    const auto b = Instantiate(a, a->GetTransform().Parent());
    b->GetObject().SetName("B");
    b->GetObject().GetRect().SetAnchoredPosition({0, 400});

    const auto controller = game.Find<UIBexTabController>("Bar");
    controller->ShowTab(0);
    EXPECT_TRUE(a->IsCurrentTab());
    game.Tap("B");
    game.Run(0.25f);
    EXPECT_TRUE(b->IsCurrentTab() && !a->IsCurrentTab());
    EXPECT_EQ(game.Find<Image>("A")->GetColor(), kWhite);
    // The current tab can't be clicked, so it wears the "disabled" values: B turns black and its
    // label shrinks to 8 by 8. A goes back to white and, no longer current, hides its label.
    EXPECT_EQ(game.Find<Image>("B")->GetColor(), kBlack);
    EXPECT_FALSE(game.IsShown("A/Text"));
    EXPECT_EQ(game.Find("B/Text").GetRect().SizeDelta(), Vec2(8));

    // Index 1 is past the end of the list, so an error is logged and the current tab stays.
    controller->ShowTab(1);
    game.ExpectError("Error!!! Not found item 1");
    controller->RegisterTab(a);
    game.ExpectError("Error!!! Same tab");
    EXPECT_TRUE(b->IsCurrentTab());
}

TEST_F(TabTest, APointerTabRaisesItsEventsOnlyForAClick) {
    SpawnOnCanvas(R"({"name": "Bar", "components": {"UITabGroup": {}}, "children": [
        {"name": "A", "components": {"UITabButton": {"group": "..", "isDefault": true}}},
        {"name": "B", "position": [200, 0], "components": {
            "UITabButton": {"group": ".."}, "UITabEffect": {"scaleObj": ".", "selectedScale": [2, 2]}}}]})");
    const auto a = game.Find<UITabButton>("A");
    const auto b = game.Find<UITabButton>("B");
    a->onTabDeselected.Add(&listener, Note("left A"));
    b->onTabSelected.Add(&listener, Note("chose B"));
    b->onTabDeselected.Add(&listener, Note("left B"));
    EXPECT_TRUE(a->IsSelected());
    // Made after the default tab was chosen, so that the log holds nothing but what follows.
    SoundLog sounds;
    game.Tap("B");
    EXPECT_EQ(b->GetTransform().LocalScale().x, 2);
    // Choosing a tab from code switches the selection without events or sound: "left B" is missing
    // from the notes, and the one "tab" clip belongs to the tap.
    a->ActiveMe();
    EXPECT_FALSE(b->IsSelected());
    EXPECT_THAT(notes, ElementsAre("left A", "chose B"));
    EXPECT_THAT(sounds.Take(), ElementsAre("tab"));
}

TEST_F(TabTest, AToggleWithoutAGroupSaysSo) {
    SpawnOnCanvas(R"({"name": "Lone", "components": {"UIBexToggle": {}}})");
    game.ExpectError("bex toggle group null Lone");
}

}  // namespace
