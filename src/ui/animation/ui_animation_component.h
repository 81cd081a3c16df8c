// Shows, hides and loops any interface element, without the popup manager.
#pragma once

#include "ui/base/ui_show_hide.h"

/// Needs a canvas and a raycaster of its own, and must be hidden once before it can be shown. A move
/// arrives at the anchored position (0, 0), so an element that slides is placed by its parent.
class UIAnimationComponent : public UIShowHide {
public:
    static void Describe(Fields<UIAnimationComponent>& fields);

    void Show();
    void Hide(bool instantHide = false) { StartHide(instantHide, "UIView"); }

    void StartLoopAnimation();
    void ResetLoopAnimation();
    void StopLoopAnimation();

    Vec3 CurrentStartPosition() const { return StartPosition; }

    /// Otherwise only its canvas and raycaster are switched off.
    bool DeactiveGameObjectWhenHide = false;
    UIAnimationBehavior ShowBehavior{AnimationType::Show};
    UIAnimationBehavior HideBehavior{AnimationType::Hide};
    UIAnimationBehavior LoopBehavior{AnimationType::Loop};

private:
    const UIAnimationBehavior& GetShowBehavior() const override { return ShowBehavior; }
    const UIAnimationBehavior& GetHideBehavior() const override { return HideBehavior; }
    bool DeactivatesWhenHidden() const override { return DeactiveGameObjectWhenHide; }
};
