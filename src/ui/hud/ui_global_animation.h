// Slides the pieces of the HUD to where a preset wants them. Times are game time.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/math/ease.h"
#include "engine/task/task.h"
#include "ui/hud/ui_global_animation_setting.h"

class Canvas;
class CanvasRaycaster;

/// One piece. When it is already where it should go, it does not move and raises no event.
class UIGlobalAnimationItem : public Component {
public:
    static void Describe(Fields<UIGlobalAnimationItem>& fields);

    const std::string& Name() const { return _name; }

    Task<> Show(SettingItemInfo setting = {});
    /// Takes its full time also when `instant`.
    Task<> Hide(bool instant = false);
    /// The setting's custom place as an anchored position of this piece.
    Vec2 CalculatePosition(const SettingItemInfo& setting) const;

private:
    void OnCreate() override;

    /// Stops a running slide, and says whether the piece has to move to get to `target`.
    bool StopAndCheckAway(Vec2 target);
    void SwitchCanvas(bool on);

    std::string _name;
    Ref<Canvas> _canvas;
    Ref<RectTransform> _rTransCanvasRoot;
    Ref<RectTransform> _rTrans;
    Alignment _originalAnchor = Alignment::MiddleCenter;
    Vec2 _diablePos{0};
    Vec2 _enablePos{0};
    float _durationSecond = 0.5f;
    float _delaySecond = 0;
    Ease _ease = Ease::OutBack;
    float _easeOverShoot = 1;
    float _hideDurationSecond = 0.5f;
    float _hideDelaySecond = 0;
    Ease _hideEase = Ease::InBack;
    float _hideEaseOverShoot = 1;
    Event<> _onShown;
    Event<> _onHidden;
};

class UIGlobalAnimation : public Component {
public:
    static void Describe(Fields<UIGlobalAnimation>& fields);

    const std::vector<Ref<UIGlobalAnimationItem>>& LstItems() const { return _lstItems; }
    const SettingInfoPtr& CurrentInfo() const { return _currentInfo; }

    void AddSetting(SettingInfoPtr info);
    /// Removing the one given last applies the one before it.
    void RemoveSetting(SettingInfoPtr info);
    void ForceShowSetting(SettingInfoPtr info) { Setup(std::move(info)); }

    /// The HUD takes no touches while its pieces move. Of overlapping calls the last decides where they end.
    Task<> Setup(SettingInfoPtr setting);
    Task<> PlayItem(UIGlobalAnimationItem& item, const SettingItemInfo& setting);

    /// With the current preset, when a `Setup` has ended.
    Event<SettingInfoPtr> OnSetup;
    /// While set, `Setup` does nothing.
    bool Lock = false;

private:
    std::vector<Ref<UIGlobalAnimationItem>> _lstItems;
    Ref<CanvasRaycaster> _raycaster;
    std::vector<SettingInfoPtr> _lstVisibleSetting;
    SettingInfoPtr _currentInfo;
};
