// Gives the `Button` beside it animations, sounds, a double click and a long click. Times are real time.
#pragma once

#include <array>

#include "engine/input/pointer_handlers.h"
#include "engine/task/task.h"
#include "ui/animation/ui_animation.h"
#include "ui/base/ui_base_component.h"

class UIButton;

NAMED_ENUM(UIButtonBehaviorType, OnClick, OnDoubleClick, OnLongClick, OnPointerEnter, OnPointerExit,
           OnPointerDown, OnPointerUp);
NAMED_ENUM(ButtonAnimationType, Punch, State);

/// How a button answers one kind of touch.
class UIButtonBehavior {
public:
    static void Describe(Fields<UIButtonBehavior>& fields);

    explicit UIButtonBehavior(UIButtonBehaviorType behaviorType, bool enabled = false)
        : Enabled(enabled), _behaviorType(behaviorType) {}

    UIButtonBehaviorType BehaviorType() const { return _behaviorType; }
    void Reset(UIButtonBehaviorType behaviorType) { *this = UIButtonBehavior(behaviorType); }

    /// The callbacks run only if the animation has an enabled part.
    void PlayAnimation(UIButton& button, bool withSound = true, Tween::Callback onStartCallback = {},
                       Tween::Callback onCompleteCallback = {}) const;

    bool Enabled;
    ::ButtonAnimationType ButtonAnimationType = ::ButtonAnimationType::Punch;
    /// False for `DisableInterval` seconds after a pointer enter or exit.
    bool Ready = true;
    float DisableInterval = 0.4f;
    UIAction OnTrigger;
    UIAnimation PunchAnimation{AnimationType::Punch};
    UIAnimation StateAnimation{AnimationType::State};

private:
    UIButtonBehaviorType _behaviorType;
};

/// List it before the `Button`, so that it still answers a click that takes the button out of use.
/// A double click also counts as two clicks; the press of a long click makes none.
class UIButton : public UIBaseComponent, public PressHandler, public HoverHandler {
public:
    static void Describe(Fields<UIButton>& fields);

    /// After every behaviour that any button has carried out.
    static inline Event<Ref<UIButton>, UIButtonBehaviorType> OnUIButtonAction;

    /// The switch of the `Button`.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void EnableButton() { SetInteractable(true); }
    void DisableButton() { SetInteractable(false); }
    void DisableButton(float duration);

    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    /// Back to the default intervals, with no click under way.
    virtual void Reset();

    /// Throws for a value that is none of the seven.
    bool BehaviorEnabled(UIButtonBehaviorType behaviorType);
    void TriggerButtonBehavior(const UIButtonBehavior& behavior);

    void ExecuteClick() { ExecuteClickBehavior(OnClick); }
    void ExecuteDoubleClick() { ExecuteClickBehavior(OnDoubleClick); }
    void ExecuteLongClick() { ExecuteClickBehavior(OnLongClick); }
    void ExecutePointerEnter() { ExecuteAndRest(OnPointerEnter); }
    void ExecutePointerExit() { ExecuteAndRest(OnPointerExit); }
    void ExecutePointerDown();
    void ExecutePointerUp();
    /// Stops timing the press, unless it has already made its long click.
    void UnregisterLongClick();

    bool AllowMultipleClicks = true;
    float DisableButtonBetweenClicksInterval = 0.1f;
    float LongClickRegisterInterval = kLongClickSeconds;
    float DoubleClickRegisterInterval = kDoubleClickSeconds;

    UIButtonBehavior OnPointerEnter{UIButtonBehaviorType::OnPointerEnter};
    UIButtonBehavior OnPointerExit{UIButtonBehaviorType::OnPointerExit};
    UIButtonBehavior OnPointerDown{UIButtonBehaviorType::OnPointerDown};
    UIButtonBehavior OnPointerUp{UIButtonBehaviorType::OnPointerUp};
    UIButtonBehavior OnClick{UIButtonBehaviorType::OnClick};
    UIButtonBehavior OnDoubleClick{UIButtonBehaviorType::OnDoubleClick};
    UIButtonBehavior OnLongClick{UIButtonBehaviorType::OnLongClick};

protected:
    void OnCreate() override;
    void OnDisable() override;

    void HandlePointerEnter(const PointerEvent&) override { TriggerButtonBehavior(OnPointerEnter); }
    void HandlePointerExit(const PointerEvent&) override { TriggerButtonBehavior(OnPointerExit); }
    void HandlePointerDown(const PointerEvent&) override { TriggerButtonBehavior(OnPointerDown); }
    void HandlePointerUp(const PointerEvent&) override { TriggerButtonBehavior(OnPointerUp); }
    void HandleClick(const PointerEvent&) override { TriggerButtonBehavior(OnClick); }

private:
    static constexpr float kLongClickSeconds = 1;
    static constexpr float kDoubleClickSeconds = 0.2f;

    std::array<UIButtonBehavior*, 7> Behaviors();
    /// Interactable, as are all canvas groups above it.
    bool IsUsable() const;

    void Execute(const UIButtonBehavior& behavior);
    void ExecuteClickBehavior(const UIButtonBehavior& behavior);
    void ExecuteAndRest(UIButtonBehavior& behavior);
    void InitiateClick();
    void RegisterLongClick();
    void ResetLongClick();

    Routine RunLongClick();
    Routine Rest(UIButtonBehavior* behavior);
    Routine EnableAfter(float seconds);

    bool _initialized = false;
    bool _hasStartValues = false;
    bool _executedLongClick = false;
    /// Of a click that a second one could make a double click.
    std::optional<double> _firstClickTime;
    Routine _longClick;
    Routine _reEnable;
};
