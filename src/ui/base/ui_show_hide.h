// The show-and-hide machine that popups, animation components and views share.
//
//     Hidden -> (one frame) -> Showing -> (the animation) -> Shown
//     Shown -> Hiding -> (the animation and 0.05 s) -> Hidden
//
// A hide stops a show, which then counts as done, and the other way round. All waits are real time. A
// hook may show or hide its own element; an exception from one is logged and the machine goes on.
#pragma once

#include <string_view>

#include "engine/task/waits.h"
#include "ui/animation/ui_animation.h"
#include "ui/base/ui_base_component.h"

NAMED_ENUM(VisibilityState, Showing, Shown, Hiding, Hidden);

class UIShowHide : public UIBaseComponent {
public:
    static void Describe(Fields<UIShowHide>& fields);

    /// `Showing` until the element has been initialised or hidden once.
    VisibilityState GetVisibilityState() const { return _state; }
    /// How many hides have run to their end.
    int HideCount() const { return _hideCount; }

    /// Each ends a run of its kind, if there is one, at its end state and without its remaining hooks.
    void StopShow();
    void StopHide();

    Event<> OnShowingEvent;
    Event<> OnShownEvent;
    Event<> OnHidingEvent;
    Event<> OnHiddenEvent;

protected:
    // The hooks of a screen. An override calls its base first.

    virtual void OnShowing() { OnShowingEvent.Invoke(); }
    /// The state is still `Showing`. Runs again when a shown element is asked to show.
    virtual void OnShown() { OnShownEvent.Invoke(); }
    virtual void OnHiding() { OnHidingEvent.Invoke(); }
    /// The element has not been switched off yet.
    virtual void OnHidden() { OnHiddenEvent.Invoke(); }

    // What a kind of element builds its `Show` and `Hide` from. `kind` names it in the log.

    /// Stops a hide. False when there is no show animation, which is logged, or a show is under way.
    bool PrepareShow(std::string_view kind);
    /// Starts the show, or for a shown element runs `OnShown` again.
    void StartShow();
    void StartHide(bool instantHide, std::string_view kind);
    void SetVisibilityState(VisibilityState state) { _state = state; }

    /// Both switch the component on the element's own object, if there is one.
    void SwitchCanvas(bool on);
    void SwitchRaycaster(bool on);

    // Where the kinds differ. By default the element animates itself and takes touches only once shown.

    virtual const UIAnimationBehavior& GetShowBehavior() const = 0;
    virtual const UIAnimationBehavior& GetHideBehavior() const = 0;
    virtual bool DeactivatesWhenHidden() const = 0;
    virtual UIStartValues& AnimatedPart() { return *this; }
    /// Just before the animations start.
    virtual void BeginShowing() { SwitchCanvas(true); }
    virtual void BeginHiding() {}
    /// After `OnShown`.
    virtual void FinishShowing() { SwitchRaycaster(true); }
    /// Before and after `OnHidden`.
    virtual void EnterHidden() {}
    virtual void FinishHiding();
    /// When a run has been cut short.
    virtual void NoteShowStopped() {}
    virtual void NoteHideStopped() {}

private:
    enum class Run { None, Show, Hide };

    /// Tasks, not routines: a show must be able to switch its own object on.
    Task<> RunShow(CancellationToken run);
    Task<> RunHide(bool instant, CancellationToken run);

    CancellationToken Begin(Run run);
    bool Stop(Run run, AnimationType tweens, VisibilityState state);
    void Animate(const UIAnimation& animation, bool instant);
    void Call(void (UIShowHide::*hook)());
    void Fire(const UIAction& action, bool instant);

    VisibilityState _state = VisibilityState::Showing;
    Run _run = Run::None;
    CancellationSource _cancel;
    int _hideCount = 0;
};
