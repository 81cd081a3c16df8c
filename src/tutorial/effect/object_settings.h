// The effects of a step that act on the scene's own objects, or on the step itself.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "tutorial/step/tutorial_step.h"

class Button;
class CanvasGroup;
class CanvasText;

/// Advances a step some time after it began to show. The step must be `Shown` by then.
class TutorialAutoNextSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialAutoNextSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override { return {}; }
    Task<> Waiting();

    /// 0 or less never advances.
    int Milisecond = 0;

private:
    Ref<TutorialStep> _tutStep;
};

/// Types whatever the label holds at that moment, without holding the step.
class TutorialDoTextSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialDoTextSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override { return {}; }

private:
    void OnDisable() override { _tweener.Kill(); }

    Ref<CanvasText> _txt;
    float _talkSpeed = 0.04f;  // seconds a character
    float _delay = 0;
    int _loops = 0;
    std::string _originalText;
    Tween _tweener;
};

/// Fades a group from one opacity to another, and holds the step for one pass however often it loops.
class TutorialFadeSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialFadeSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void OnDisable() override { _tweener.Kill(); }

    Ref<CanvasGroup> _canvasGroup;
    float _from = 0;
    float _to = 0;
    float _delay = 0;
    float _duration = 0.5f;
    int _loops = 1;
    bool _instant = false;
    bool _isHide = false;
    bool _isHideInstant = false;  // the step still waits for `_duration`
    Tween _tweener;
};

/// Switches objects off, and on again after a delay that neither holds the step nor ends with it.
class TutorialOnOffObjectSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialOnOffObjectSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    Task<> SwitchOffThenOn();
    void Switch(bool on);

    std::vector<Ref<SceneObject>> _lstObjs;
    int _delayMilisecond = 0;
    bool _isHide = false;
};

/// Lets a button be pressed once each time a step is shown. It is not listed among the step's effects.
class TutorialButtonSetting : public Component {
public:
    static void Describe(Fields<TutorialButtonSetting>& fields);

private:
    void OnCreate() override;

    void OnStateChange(TutorialStepState state);

    Ref<TutorialStep> _step;
    Ref<Button> _btn;
};
