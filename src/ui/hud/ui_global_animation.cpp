/*
 * Moves HUD pieces between a shown and a hidden place to match a preset. Adding or removing a
 * preset edits a list of visible ones and then runs `Setup`, which looks up each piece by name and
 * starts a show or hide slide for it. Each slide first kills the one running on the same rect, so
 * a new preset can cut in at any moment. `Setup` then waits for all slides, turns touches back on
 * and raises `OnSetup`.
 */
#include "ui/hud/ui_global_animation.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "foundation/layout/rect_transform_utils.h"
#include "ui/utils/ui_wait.h"

void UIGlobalAnimationItem::Describe(Fields<UIGlobalAnimationItem>& fields) {
    fields.Base<Component>();
    fields.Required("_name", &UIGlobalAnimationItem::_name);
    fields.Required("_rTrans", &UIGlobalAnimationItem::_rTrans);
    fields.Optional("_canvas", &UIGlobalAnimationItem::_canvas);
    fields.Optional("_rTransCanvasRoot", &UIGlobalAnimationItem::_rTransCanvasRoot);
    fields.Optional("_originalAnchor", &UIGlobalAnimationItem::_originalAnchor);
    fields.Optional("_diablePos", &UIGlobalAnimationItem::_diablePos);
    fields.Optional("_enablePos", &UIGlobalAnimationItem::_enablePos);
    fields.Optional("_durationSecond", &UIGlobalAnimationItem::_durationSecond);
    fields.Optional("_delaySecond", &UIGlobalAnimationItem::_delaySecond);
    fields.Optional("_ease", &UIGlobalAnimationItem::_ease);
    fields.Optional("_easeOverShoot", &UIGlobalAnimationItem::_easeOverShoot);
    fields.Optional("_hideDurationSecond", &UIGlobalAnimationItem::_hideDurationSecond);
    fields.Optional("_hideDelaySecond", &UIGlobalAnimationItem::_hideDelaySecond);
    fields.Optional("_hideEase", &UIGlobalAnimationItem::_hideEase);
    fields.Optional("_hideEaseOverShoot", &UIGlobalAnimationItem::_hideEaseOverShoot);
    fields.Optional("_onShown", &UIGlobalAnimationItem::_onShown);
    fields.Optional("_onHidden", &UIGlobalAnimationItem::_onHidden);
}

void UIGlobalAnimationItem::OnCreate() {
    // Falls back on a canvas of the piece's own object. With none there either, `SwitchCanvas`
    // does nothing and the piece is hidden by its position alone.
    if (!_canvas) _canvas = GetComponent<Canvas>();
}

Task<> UIGlobalAnimationItem::Show(SettingItemInfo setting) {
    // Comes before the distance check, so that a piece already in place but switched off still
    // becomes visible.
    SwitchCanvas(true);
    const Vec2 target = setting.UseCustom ? CalculatePosition(setting) : _enablePos;
    if (!StopAndCheckAway(target)) co_return;
    Tweens::AnchoredPosition(_rTrans, target, _durationSecond)
        .WithEase(_ease, _easeOverShoot)
        .After(_delaySecond)
        .WhenComplete([this] {
            SwitchCanvas(true);
            _onShown.Invoke();
        });
    // Waits for the time and not for the tween to complete, so a slide that a later call kills
    // still lets this task end.
    co_await WaitWholeMilliseconds(_durationSecond + _delaySecond);
}

Task<> UIGlobalAnimationItem::Hide(bool instant) {
    if (!StopAndCheckAway(_diablePos)) co_return;
    if (instant) {
        _rTrans->SetAnchoredPosition(_diablePos);
        SwitchCanvas(false);
    } else {
        Tweens::AnchoredPosition(_rTrans, _diablePos, _hideDurationSecond)
            .WithEase(_hideEase, _hideEaseOverShoot)
            .After(_hideDelaySecond)
            .WhenComplete([this] {
                // The canvas goes off only once the slide is over; earlier, the piece would vanish
                // instead of sliding out.
                SwitchCanvas(false);
                _onHidden.Invoke();
            });
    }
    co_await WaitWholeMilliseconds(_hideDurationSecond + _hideDelaySecond);
}

Vec2 UIGlobalAnimationItem::CalculatePosition(const SettingItemInfo& setting) const {
    using RectTransformUtils::GetAnchorMinMaxByCorner;
    // Anchors are fractions of the canvas, so their difference times its size turns a point given
    // from one anchor into one given from the other. If the anchors are (0, 1) and (0.5, 0.5) on a
    // 1000 by 2000 canvas, the shift is (-500, 1000), and an `AnchorPos` of (100, -50) becomes
    // (-400, 950). Only custom places need `_rTransCanvasRoot`.
    const Vec2 shift = GetAnchorMinMaxByCorner(setting.Anchor) - GetAnchorMinMaxByCorner(_originalAnchor);
    return setting.AnchorPos + shift * _rTransCanvasRoot->Size();
}

bool UIGlobalAnimationItem::StopAndCheckAway(Vec2 target) {
    constexpr float kTolerance = 1e-5f;
    // Killed before measuring, so the distance is taken from where the piece really stopped.
    Tweens::Kill(_rTrans);
    return glm::distance(_rTrans->AnchoredPosition(), target) >= kTolerance;
}

void UIGlobalAnimationItem::SwitchCanvas(bool on) {
    if (_canvas) _canvas->SetEnabled(on);
}

void UIGlobalAnimation::Describe(Fields<UIGlobalAnimation>& fields) {
    fields.Base<Component>();
    fields.Required("_raycaster", &UIGlobalAnimation::_raycaster);
    fields.Optional("_lstItems", &UIGlobalAnimation::_lstItems);
    fields.Optional("OnSetup", &UIGlobalAnimation::OnSetup);
    fields.Optional("Lock", &UIGlobalAnimation::Lock);
}

void UIGlobalAnimation::AddSetting(SettingInfoPtr info) {
    if (!info) return;
    // A preset is listed once, but `Setup` runs for it even if it is listed already.
    if (std::ranges::count(_lstVisibleSetting, info) == 0) _lstVisibleSetting.push_back(info);
    Setup(info);
}

void UIGlobalAnimation::RemoveSetting(SettingInfoPtr info) {
    // Must be read before the erase, which takes `info` off the end. After adding A, B and A again
    // the list is A, B with A current; removing B then finds it last but not current, and A stays.
    const bool wasLast = !_lstVisibleSetting.empty() && _lstVisibleSetting.back() == info;
    std::erase(_lstVisibleSetting, info);
    // A preset that was moved to the top keeps its early place here, and must stay on screen.
    if (!wasLast || _currentInfo != info) return;
    Setup(_lstVisibleSetting.empty() ? std::make_shared<SettingInfo>() : _lstVisibleSetting.back());
}

Task<> UIGlobalAnimation::Setup(SettingInfoPtr setting) {
    if (Lock || !setting) co_return;
    _currentInfo = setting;
    _raycaster->SetEnabled(false);
    std::vector<TaskHandle> slides;
    for (const Ref<UIGlobalAnimationItem> item : _lstItems) {
        // The first entry with the piece's name wins. A piece without one gets a default item,
        // whose `Enable` is false, and so is hidden.
        const auto entry = std::ranges::find(setting->LstItems, item->Name(), &SettingItemInfo::Name);
        slides.push_back(PlayItem(*item, entry == setting->LstItems.end() ? SettingItemInfo{} : *entry));
    }
    co_await WhenAll(std::move(slides));
    if (_raycaster) _raycaster->SetEnabled(true);
    // Passes the current preset, which after overlapping calls may be a later one than this call
    // was given.
    OnSetup.Invoke(_currentInfo);
}

// `Show` takes its setting by value, so the temporary that `Setup` passes here may end before the
// slide does.
Task<> UIGlobalAnimation::PlayItem(UIGlobalAnimationItem& item, const SettingItemInfo& setting) {
    return setting.Enable ? item.Show(setting) : item.Hide(false);
}
