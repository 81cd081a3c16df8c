// HUD presets: which pieces of the HUD a screen wants, and the stack whose top one is on screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/core/scene_object.h"
#include "foundation/singleton/singleton.h"

struct SettingItemInfo {
    static void Describe(Fields<SettingItemInfo>& fields);

    std::string Name;
    bool Enable = false;
    /// Shows the piece at `AnchorPos` from that point of the canvas, instead of at its own place.
    bool UseCustom = false;
    Alignment Anchor = Alignment::UpperLeft;
    Vec2 AnchorPos{0};
};

/// A piece that is not listed is hidden.
struct SettingInfo {
    static void Describe(Fields<SettingInfo>& fields);

    std::string Name;
    std::vector<SettingItemInfo> LstItems;
};

/// Presets are told apart by identity. Every operation ignores a null one.
using SettingInfoPtr = std::shared_ptr<SettingInfo>;

/// The stack outlives scenes. A HUD made later learns of it at the next `Add` or `Remove`.
class UIGlobalAnimationSettingManager : public Singleton<UIGlobalAnimationSettingManager> {
public:
    /// Puts the preset on top, also if it is on the stack already.
    void Add(SettingInfoPtr settingInfo);
    /// Removing the last leaves an empty preset in its place.
    void Remove(SettingInfoPtr settingInfo);
    SettingInfoPtr CreateDefaultSetting() const { return std::make_shared<SettingInfo>(); }
    void Log() const;

private:
    std::vector<SettingInfoPtr> _lstSettings;
};

/// A screen's preset.
class UIGlobalAnimationSetting : public Component {
public:
    static void Describe(Fields<UIGlobalAnimationSetting>& fields);

    const SettingInfoPtr& Info() const { return _info; }
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The preset, made if there is none and named after the object.
    const SettingInfoPtr& NamedInfo();

    SettingInfoPtr _info;
    bool _showOnAwake = false;
    bool _hideOnDestroy = false;
    bool _showOnEnable = false;
    bool _hideOnDisable = false;
};

/// The names of a HUD's pieces.
struct UIGlobalAnimationConfigure {
    static void Describe(Fields<UIGlobalAnimationConfigure>& fields);

    std::vector<std::string> LstNames;
};
