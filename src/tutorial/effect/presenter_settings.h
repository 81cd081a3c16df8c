// The effects of a step that drive a presenter. They aim at markers, empty rectangles placed in the
// scene, and do nothing while their presenter or marker is missing.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/alignment.h"
#include "tutorial/step/tutorial_step.h"
#include "ui/effect/ui_focus_mask_controller.h"

class TutorialSkip;

class TutorialFocusMaskSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialFocusMaskSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    Ref<RectTransform> _rTransPoint;
    UIFocusMaskController::Shape _shape = UIFocusMaskController::Shape::Circle;
    Vec3 _scale{1};
    float _delaySecond = 0;
    bool _hideWhenNextStep = true;
};

/// The hand takes each marker's own rotation and scale. Only a move that does not loop holds the step.
class TutorialHandMoveSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialHandMoveSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    std::vector<Ref<RectTransform>> _lstPoints;
    int _delaySecond = 0;
    float _durSecond = 0.5f;  // for each leg
    bool _isLoop = true;
};

class TutorialHandTouchSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialHandTouchSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    Ref<RectTransform> _rTransPoint;
    bool _showCircle = true;
    float _delaySecond = 0;
};

/// By default the veil stays up for the next step.
class TutorialOverlaySetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialOverlaySetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    int _alpha = 168;  // from 0 to 255
    bool _raycastTarget = true;
    float _delaySecond = 0;
    bool _hideWhenNextStep = false;
};

/// Never holds the step.
class TutorialSkipSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialSkipSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    Ref<TutorialSkip> _skip;
    Alignment _alignment = Alignment::LowerCenter;
    Vec2 _anchorPos{0};
    int _milisecondDelay = 0;
    bool _inactiveAfterClick = true;
};

/// A mirrored marker mirrors the bubble.
class TutorialTipSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialTipSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    Ref<RectTransform> _rTransPoint;
    float _delaySecond = 0;
    std::string _message;
    bool _useLocalizeKey = true;
    bool _hideWhenNextStep = true;
};
