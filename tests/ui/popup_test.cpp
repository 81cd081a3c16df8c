/*
 * Shows, hides, taps and destroys popups and checks which hooks ran, in which order, and what the
 * manager reports. The probe popup adds a word to a list when a hook or handler runs; taking the
 * list empties it, so a check sees what came since the last one. The fixture asks for popups by
 * name and then runs the game until shows and hides are over. Checks inside a transition run it
 * for less.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "support/sound_log.h"
#include "ui/popup/ui_popup_manager.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;
using enum VisibilityState;

class ProbePopup : public UIPopup {
public:
    struct Param {
        int Number = 0;
    };

    static void Describe(Fields<ProbePopup>& fields) {
        fields.Base<UIPopup>();
        fields.Handler("Take", &ProbePopup::Take);
    }

    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    void OnCloseClick() override {
        _calls.push_back("close");
        UIPopup::OnCloseClick();
    }

private:
    void OnInit() override { _calls.push_back("init"); }
    void OnShowing() override {
        UIPopup::OnShowing();
        const Param* param = Parameter<Param>();
        _calls.push_back(param ? fmt::format("showing {}", param->Number) : "showing");
    }
    void OnShown() override {
        _calls.push_back("shown");
        UIPopup::OnShown();
    }
    void OnHiding() override { _calls.push_back("hiding"); }
    void OnHidden() override { _calls.push_back("hidden"); }

    void Take() {
        _calls.push_back("take");
        Hide();
    }

    std::vector<std::string> _calls;
};

class PopupTest : public UiTest {
protected:
    PopupTest() { RegisterComponents<ProbePopup>(); }

    // The popup can be looked up as soon as ShowPopup returns, before it is visible. Callers that
    // ask for something other than a ProbePopup, such as MessageBox, ignore the result of the
    // cast.
    static Ref<ProbePopup> Ask(std::string_view name, UIParameter param = {}) {
        UIManager::ShowPopup(name, std::move(param));
        return UIManager::Instance()->GetPopup(name).As<ProbePopup>();
    }

    Ref<ProbePopup> Open(std::string_view name = "First") {
        const Ref<ProbePopup> popup = Ask(name);
        Settle();
        popup->TakeCalls();
        return popup;
    }

    // Long enough for a hide and the show that waits for it: the first test sees a hide end within
    // 0.16 + 0.06 = 0.22 s and a show within 0.29 s, together 0.51 s.
    void Settle() { game.Run(0.6f); }
};

TEST_F(PopupTest, ShowsAFrameLaterAndHidesInRealTime) {
    const auto popup = Ask("First", ProbePopup::Param{7});
    // At half speed, 0.29 s of running is 0.145 s of scaled time, so a show that followed the time
    // scale would miss the Shown check below.
    Time::SetScale(0.5f);
    EXPECT_EQ(popup->GetVisibilityState(), Hidden);
    EXPECT_FALSE(game.IsShown("First/Panel"));
    game.Run(0.23f);
    EXPECT_EQ(popup->GetVisibilityState(), Showing);
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
    game.Run(0.06f);
    EXPECT_EQ(popup->GetVisibilityState(), Shown);
    EXPECT_EQ(UIManager::GetVisiblePopup("First").Get(), popup.Get());

    game.Tap("First/Close");
    game.Run(0.16f);
    EXPECT_EQ(popup->GetVisibilityState(), Hiding);
    game.Run(0.06f);
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("init", "showing 7", "shown", "close", "hiding", "hidden"));
    EXPECT_FALSE(game.IsShown("First/Panel"));
    EXPECT_FALSE(UIManager::GetVisiblePopup("First"));
}

TEST_F(PopupTest, ASecondRequestOnlyReplacesTheParameterOrAnnouncesItAgain) {
    const auto popup = Ask("First", ProbePopup::Param{1});
    EXPECT_EQ(Ask("First", ProbePopup::Param{2}), popup);
    Settle();
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("init", "showing 2", "shown"));
    // The popup is up already, so this request runs no second show; it repeats OnShown and leaves
    // the int as the parameter, which is why asking for a Param then throws.
    Ask("First", 3);
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("shown"));
    EXPECT_THAT([&] { popup->RequireParameter<ProbePopup::Param>(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("was given int")));
}

TEST_F(PopupTest, WhileHidingItCoversWhatIsBehindButDoesNothing) {
    const auto behind = Open("First");
    const auto popup = Open("Second");
    const Vec2 take = game.PointOf("Second/Take");
    game.Tap(take);
    SoundLog sounds;
    // Second is hiding now: this tap neither runs Take again nor reaches First behind it, and the
    // log started just before stays silent.
    game.Tap(take);
    Settle();
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("take", "hiding", "hidden"));
    EXPECT_THAT(behind->TakeCalls(), ElementsAre());
    EXPECT_THAT(sounds.Take(), ElementsAre());

    Open("Second");
    game.Tap(take);
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("take", "hiding"));
    EXPECT_THAT(sounds.Take(), ElementsAre("button"));
}

TEST_F(PopupTest, ATapOnTheVeilHidesItAndOneOnThePanelDoesNot) {
    const auto popup = Open();
    SoundLog sounds;
    game.Tap(game.PointOf("First/Panel") + Vec2(0, 200));
    EXPECT_EQ(popup->GetVisibilityState(), Shown);
    game.Tap(Vec2(40, 40));
    // No "close" in the list: the veil hides the popup without going through OnCloseClick.
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("hiding"));
    EXPECT_THAT(sounds.Take(), ElementsAre("dismiss"));
}

TEST_F(PopupTest, ARequestDuringAHideWaitsForItAndADirectShowCutsItShort) {
    const auto popup = Open();
    game.Tap("First/Take");
    Ask("First", ProbePopup::Param{5});
    Settle();
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("take", "hiding", "hidden", "showing 5", "shown"));

    // The show is over before this fade would be.
    popup->Controller()->HideBehavior.Animation.Scale.Duration = 0.5f;
    popup->Hide();
    game.Step(3);
    // A direct Show does not wait, so "hidden" is missing below, and it carries no parameter: the
    // 5 of the last show is gone.
    popup->Show();
    Settle();
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("hiding", "showing", "shown"));
    // More than 0.6 s have passed since the hide began, so a fade of 0.5 s left running would have
    // reached its end; full alpha and scale show that it was dropped.
    EXPECT_EQ(popup->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(popup->Container.GetRectTransform()->LocalScale(), Vec3(1));
}

TEST_F(PopupTest, ATapDuringTheShowHidesItButHideAllLeavesItUp) {
    const auto popup = Ask("First");
    game.Step(5);
    // Passes over a popup that is still Showing, while the tap below does hide it, which leaves
    // "shown" out of the list.
    UIManager::HideAllPopups(true);
    EXPECT_EQ(popup->GetVisibilityState(), Showing);
    game.Tap("First/Take");
    Settle();
    EXPECT_THAT(popup->TakeCalls(), ElementsAre("init", "showing", "take", "hiding", "hidden"));

    Open();
    UIManager::HideAllPopups(true);
    EXPECT_EQ(popup->GetVisibilityState(), Hidden);
}

TEST_F(PopupTest, AHookMayThrowOrHideItsOwnPopup) {
    const auto thrower = Ask("First");
    thrower->OnShownEvent.Add(&listener, [] { throw std::runtime_error("boom"); });
    const auto hider = Ask("Second");
    hider->OnShownEvent.Add(&listener, [hider] { hider->Hide(true); });
    Settle();
    game.ExpectError("boom");
    EXPECT_EQ(thrower->GetVisibilityState(), Shown);
    EXPECT_EQ(hider->GetVisibilityState(), Hidden);
    EXPECT_EQ(UIManager::GetTopVisiblePopup().Get(), thrower.Get());
}

TEST_F(PopupTest, TheLastShownIsInFrontExceptOfThoseAlwaysOnTop) {
    const auto first = Open("First");
    const auto second = Open("Second");
    Open("First");
    EXPECT_GT(first->OrderInParent(), second->OrderInParent());
    first->Controller()->AlwaysOnTop = true;
    Open("Second");
    EXPECT_GT(first->OrderInParent(), second->OrderInParent());
    // One made now starts out above the popup on top, and goes beneath it.
    UIManager::ShowMessage("Hello", "Mice!");
    Settle();
    const int box = UIManager::GetVisiblePopup("MessageBox")->OrderInParent();
    EXPECT_GT(box, second->OrderInParent());
    EXPECT_GT(first->OrderInParent(), box);
    // Pages stay behind, whenever they come.
    Ask("Page");
    Settle();
    // The tap is the check: tapping by path throws when something covers the target, so Page must
    // lie behind First.
    game.Tap("First/Take");
}

TEST_F(PopupTest, ADestroyedPopupIsMadeAfresh) {
    const auto once = Open("First");
    once->Controller()->AfterHideBehaviour = AfterHideBehaviour::Destroy;
    once->Hide();
    // Comes while the hide is under way. That hide ends in the destruction of the old object, so
    // the request has to be met by a new one, whose list starts with "init".
    Ask("First");
    Settle();
    EXPECT_FALSE(once);
    const auto fresh = UIManager::GetVisiblePopup("First").As<ProbePopup>();
    EXPECT_THAT(fresh->TakeCalls(), ElementsAre("init", "showing", "shown"));

    const auto kept = Open("Second");
    kept->Controller()->DestroyOnLoadScene = false;
    UIManager::DestroyAllPopups();
    game.Step(2);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(kept->GetVisibilityState(), Hidden);
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
}

TEST_F(PopupTest, WaitingEndsWithTheHideOfThisShowOrWithThePopup) {
    const auto popup = Open();
    popup->Hide();
    // Asked for during a hide. The end of that hide must not end the wait, so the task is still
    // running once the popup is up again; the close tap ends it.
    const Task<> hidden = UIManager::ShowPopupWaitToHide("First");
    Settle();
    EXPECT_TRUE(hidden.IsRunning());
    game.Tap("First/Close");
    Settle();
    EXPECT_TRUE(hidden.Succeeded());

    const Task<> destroyed = UIManager::ShowPopupWaitToHide("First");
    Settle();
    // Destroyed while up, without a hide, and the wait has to finish all the same.
    popup->Controller()->DoDestroy();
    game.Step(2);
    EXPECT_TRUE(destroyed.Succeeded());
}

TEST_F(PopupTest, MistakesAreLogged) {
    EXPECT_THROW(Ask("first"), std::logic_error);
    game.ExpectError("Not found popup in database: first");
    EXPECT_THROW(Ask("NoPopup"), std::logic_error);
    game.ExpectError("Cannot instance NoPopup");

    const auto popup = Open();
    popup->Controller()->ShowBehavior.Reset(AnimationType::Show);
    popup->Controller()->HideBehavior.Reset(AnimationType::Hide);
    popup->Hide();
    game.ExpectError("You are trying to HIDE the (First) UIPopup");
    popup->Hide(true);
    Open();
    game.ExpectError("You are trying to SHOW the (First) UIPopup");
    EXPECT_EQ(popup->GetVisibilityState(), Hidden);

    Ask("MessageBox");
    Settle();
    game.ExpectError("Message box has no param??");
}

TEST_F(PopupTest, TheMessageBoxShowsOneRowAndClosesWhenItsCallbackAgrees) {
    UIManager::ShowMessage("Hello", "Mice!");
    Settle();
    game.Tap("MessageBox/RowOk/OK");
    UIManager::ShowMessage("Confirm", "Leave?", UIMessageBox::MessageBoxType::Yes_No, [this](auto answer) {
        // The value returned decides whether the box closes: Deny gives false and leaves it up, so
        // Yes can still be found and tapped.
        notes.push_back(EnumName(answer));
        return answer == UIMessageBox::MessageBoxAction::Accept;
    });
    Settle();
    EXPECT_FALSE(game.IsShown("MessageBox/RowOk"));
    EXPECT_EQ(TextOf("MessageBox/Body"), "Leave?");
    game.Tap("MessageBox/No");
    Settle();
    const Vec2 yes = game.PointOf("MessageBox/Yes");
    game.Tap(yes);
    // Falls on the box while it hides, so the callback does not run again and the notes hold one
    // "Accept".
    game.Tap(yes);
    Settle();
    EXPECT_THAT(notes, ElementsAre("Deny", "Accept"));
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
}

}  // namespace
