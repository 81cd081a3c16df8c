/*
 * Passes a step's settings on to the presenters that do the drawing: mask, hand, overlay, tip and
 * skip control. The first four are reached through `Instance()`, the skip control through the
 * effect's own reference, and when one is missing the effect returns an empty task and the step
 * goes on. Markers placed in the UI are turned into screen points at the moment of `Show`. Most
 * effects return the presenter's own task, so the step waits for it; a looping hand move and the
 * skip control do not hold it.
 */
#include "tutorial/effect/presenter_settings.h"

#include "engine/render/camera.h"
#include "tutorial/presenter/tutorial_hand.h"
#include "tutorial/presenter/tutorial_overlay.h"
#include "tutorial/presenter/tutorial_skip.h"
#include "tutorial/presenter/tutorial_tip.h"
#include "ui/ui_manager.h"

namespace {

// Needs the manager and its camera to exist. The point is taken once, so a marker that moves later
// is not followed.
Vec2 ScreenPointOf(const RectTransform& marker) {
    return Vec2(UIManager::Instance()->UICamera->WorldToScreenPoint(marker.Position()));
}

// Rotation and scale are the marker's local ones, so those of its parents do not count: a marker
// turned by 90 about z under a parent turned by 30 gives 90.
TutorialHand::MovePoint HandPoseAt(const RectTransform& marker) {
    return {ScreenPointOf(marker), marker.LocalEulerAngles().z, Vec2(marker.LocalScale())};
}

// Both hand effects share one hand, so this also hides a pose that another effect gave it. The
// empty task holds nothing up.
Task<> HideHand() {
    if (const auto hand = TutorialHand::Instance()) hand->Hide();
    return {};
}

}  // namespace

void TutorialFocusMaskSetting::Describe(Fields<TutorialFocusMaskSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_rTransPoint", &TutorialFocusMaskSetting::_rTransPoint);
    fields.Optional("_shape", &TutorialFocusMaskSetting::_shape);
    fields.Optional("_scale", &TutorialFocusMaskSetting::_scale);
    fields.Optional("_delaySecond", &TutorialFocusMaskSetting::_delaySecond);
    fields.Optional("_hideWhenNextStep", &TutorialFocusMaskSetting::_hideWhenNextStep);
}

Task<> TutorialFocusMaskSetting::Show() {
    const auto mask = UIFocusMaskController::Instance();
    // A missing mask or marker is passed over silently.
    if (!mask || !_rTransPoint) return {};
    return mask->Show({ScreenPointOf(*_rTransPoint), Vec2(_scale), _shape}, _delaySecond);
}

Task<> TutorialFocusMaskSetting::Hide() {
    const auto mask = UIFocusMaskController::Instance();
    // With `_hideWhenNextStep` off the mask stays up into the next step, until something else
    // hides it.
    return mask && _hideWhenNextStep ? mask->Hide() : Task<>();
}

void TutorialHandMoveSetting::Describe(Fields<TutorialHandMoveSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstPoints", &TutorialHandMoveSetting::_lstPoints);
    fields.Optional("_delaySecond", &TutorialHandMoveSetting::_delaySecond);
    fields.Optional("_durSecond", &TutorialHandMoveSetting::_durSecond);
    fields.Optional("_isLoop", &TutorialHandMoveSetting::_isLoop);
}

Task<> TutorialHandMoveSetting::Show() {
    const auto hand = TutorialHand::Instance();
    if (!hand) {
        Log::Error("TutorialHand.Instance is null!");
        return {};
    }
    // A move needs a start and an end.
    if (_lstPoints.size() < 2) {
        Log::Error("TutorialHandMoveSetting: _lstPoints is null or has less than 2 points. Count: {}",
                   _lstPoints.size());
        return {};
    }
    // Tested before the loop, since `ScreenPointOf` goes through this camera.
    if (!UIManager::Instance()->UICamera) {
        Log::Error("UIManager.Instance.UICamera is null!");
        return {};
    }

    TutorialHand::MoveParam move{{}, _durSecond, _isLoop};
    // Null markers are logged and left out, and the rest keep their order: A, null, B gives the
    // path A to B.
    for (const Ref<RectTransform> marker : _lstPoints) {
        if (marker) {
            move.LstPoints.push_back(HandPoseAt(*marker));
        } else {
            Log::Error("One of the points in _lstPoints is null!");
        }
    }
    const Task<> moving = hand->ShowMove(std::move(move), static_cast<float>(_delaySecond));
    // A looping move has no end to wait for, so the step gets an empty task and the hand goes on
    // until it is hidden.
    return _isLoop ? Task<>() : moving;
}

Task<> TutorialHandMoveSetting::Hide() {
    return HideHand();
}

void TutorialHandTouchSetting::Describe(Fields<TutorialHandTouchSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_rTransPoint", &TutorialHandTouchSetting::_rTransPoint);
    fields.Optional("_showCircle", &TutorialHandTouchSetting::_showCircle);
    fields.Optional("_delaySecond", &TutorialHandTouchSetting::_delaySecond);
}

Task<> TutorialHandTouchSetting::Show() {
    const auto hand = TutorialHand::Instance();
    if (!hand || !_rTransPoint) return {};
    return hand->ShowTouch({HandPoseAt(*_rTransPoint), _showCircle}, _delaySecond);
}

Task<> TutorialHandTouchSetting::Hide() {
    return HideHand();
}

void TutorialOverlaySetting::Describe(Fields<TutorialOverlaySetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_alpha", &TutorialOverlaySetting::_alpha);
    fields.Optional("_raycastTarget", &TutorialOverlaySetting::_raycastTarget);
    fields.Optional("_delaySecond", &TutorialOverlaySetting::_delaySecond);
    fields.Optional("_hideWhenNextStep", &TutorialOverlaySetting::_hideWhenNextStep);
}

Task<> TutorialOverlaySetting::Show() {
    const auto overlay = TutorialOverlay::Instance();
    if (!overlay) return {};
    // Turns an opacity on a scale of 255 into one on a scale of 1. The cast makes it a float
    // division, so 128 gives about 0.5.
    return overlay->Show({static_cast<float>(_alpha) / 255, _raycastTarget}, _delaySecond);
}

Task<> TutorialOverlaySetting::Hide() {
    const auto overlay = TutorialOverlay::Instance();
    return overlay && _hideWhenNextStep ? overlay->Hide() : Task<>();
}

void TutorialSkipSetting::Describe(Fields<TutorialSkipSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_skip", &TutorialSkipSetting::_skip);
    fields.Optional("_alignment", &TutorialSkipSetting::_alignment);
    fields.Optional("_anchorPos", &TutorialSkipSetting::_anchorPos);
    fields.Optional("_milisecondDelay", &TutorialSkipSetting::_milisecondDelay);
    fields.Optional("_inactiveAfterClick", &TutorialSkipSetting::_inactiveAfterClick);
}

Task<> TutorialSkipSetting::Show() {
    // The delay is handed to the skip control, and nothing here waits for it.
    if (_skip) _skip->Show(_alignment, _anchorPos, _milisecondDelay, _inactiveAfterClick);
    return {};
}

Task<> TutorialSkipSetting::Hide() {
    if (_skip) _skip->Hide();
    return {};
}

void TutorialTipSetting::Describe(Fields<TutorialTipSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_rTransPoint", &TutorialTipSetting::_rTransPoint);
    fields.Optional("_delaySecond", &TutorialTipSetting::_delaySecond);
    fields.Optional("_message", &TutorialTipSetting::_message);
    fields.Optional("_useLocalizeKey", &TutorialTipSetting::_useLocalizeKey);
    fields.Optional("_hideWhenNextStep", &TutorialTipSetting::_hideWhenNextStep);
}

Task<> TutorialTipSetting::Show() {
    const auto tip = TutorialTip::Instance();
    if (!tip || !_rTransPoint) return {};
    // The marker's x scale carries the direction: a marker mirrored with an x scale of -1 passes
    // -1 on to the tip.
    const float flipX = _rTransPoint->LocalScale().x;
    return tip->Show({ScreenPointOf(*_rTransPoint), flipX, _message, _useLocalizeKey}, _delaySecond);
}

Task<> TutorialTipSetting::Hide() {
    const auto tip = TutorialTip::Instance();
    return tip && _hideWhenNextStep ? tip->Hide(false) : Task<>();
}
