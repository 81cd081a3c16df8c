/*
 * Keeps a stack of HUD presets and tells the HUD, if one exists, which preset to show. Screens
 * push and remove their preset through `UIGlobalAnimationSetting`, by explicit calls or by
 * lifecycle hooks that its flags turn on. The manager changes its own stack first and then passes
 * the change to the HUD's animation component. That component keeps a second list, whose order can
 * differ from the stack's.
 */
#include "ui/hud/ui_global_animation_setting.h"

#include "ui/hud/ui_global.h"
#include "ui/hud/ui_global_animation.h"

namespace {

UIGlobalAnimationSettingManager& Stack() {
    return UIGlobalAnimationSettingManager::Instance();
}

}  // namespace

void SettingItemInfo::Describe(Fields<SettingItemInfo>& fields) {
    fields.Required("Name", &SettingItemInfo::Name);
    fields.Optional("Enable", &SettingItemInfo::Enable);
    fields.Optional("UseCustom", &SettingItemInfo::UseCustom);
    fields.Optional("Anchor", &SettingItemInfo::Anchor);
    fields.Optional("AnchorPos", &SettingItemInfo::AnchorPos);
}

void SettingInfo::Describe(Fields<SettingInfo>& fields) {
    fields.Optional("Name", &SettingInfo::Name);
    fields.Optional("LstItems", &SettingInfo::LstItems);
}

void UIGlobalAnimationSettingManager::Add(SettingInfoPtr settingInfo) {
    if (!settingInfo) return;
    // Erasing first makes a repeated `Add` a move: with A, B on the stack, adding A gives B, A and
    // no duplicate.
    std::erase(_lstSettings, settingInfo);
    _lstSettings.push_back(settingInfo);
    if (!UIGlobal::IsInstanceValid()) return;
    if (const Ref<UIGlobal> hud = UIGlobal::Instance()) hud->AnimComp->AddSetting(settingInfo);
}

void UIGlobalAnimationSettingManager::Remove(SettingInfoPtr settingInfo) {
    const bool wasTop = !_lstSettings.empty() && _lstSettings.back() == settingInfo;
    // A preset that is not on the stack ends here, and so does a null one, since `Add` lets none
    // in.
    if (std::erase(_lstSettings, settingInfo) == 0) return;
    const Ref<UIGlobal> hud = UIGlobal::Instance();
    if (_lstSettings.empty()) {
        Add(CreateDefaultSetting());
    } else if (wasTop && hud) {
        // The new top goes to the HUD before the old one is removed there. With A under B, the HUD
        // switches to A first, so `RemoveSetting` finds that B is no longer current and starts no
        // second slide.
        hud->AnimComp->AddSetting(_lstSettings.back());
    }
    if (hud) hud->AnimComp->RemoveSetting(settingInfo);
}

void UIGlobalAnimationSettingManager::Log() const {
    std::string names;
    // Runs from bottom to top, so presets A and B give "A->B->".
    for (const SettingInfoPtr& setting : _lstSettings) names += setting->Name + "->";
    ::Log::Write(LogLevel::Error, names);
}

void UIGlobalAnimationSetting::Describe(Fields<UIGlobalAnimationSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_info", &UIGlobalAnimationSetting::_info);
    fields.Optional("_showOnAwake", &UIGlobalAnimationSetting::_showOnAwake);
    fields.Optional("_hideOnDestroy", &UIGlobalAnimationSetting::_hideOnDestroy);
    fields.Optional("_showOnEnable", &UIGlobalAnimationSetting::_showOnEnable);
    fields.Optional("_hideOnDisable", &UIGlobalAnimationSetting::_hideOnDisable);
    fields.Handler("Show", &UIGlobalAnimationSetting::Show);
    fields.Handler("Hide", &UIGlobalAnimationSetting::Hide);
}

void UIGlobalAnimationSetting::Show() {
    Stack().Add(NamedInfo());
}

void UIGlobalAnimationSetting::Hide() {
    Stack().Remove(NamedInfo());
}

void UIGlobalAnimationSetting::OnCreate() {
    // The lifecycle hooks pass `_info` as it is, unlike `Show` and `Hide`: a missing preset is not
    // made but ignored.
    if (_showOnAwake) Stack().Add(_info);
}

void UIGlobalAnimationSetting::OnEnable() {
    if (_showOnEnable) Stack().Add(_info);
}

void UIGlobalAnimationSetting::OnDisable() {
    if (_hideOnDisable) Stack().Remove(_info);
}

void UIGlobalAnimationSetting::OnDestroy() {
    if (_hideOnDestroy) Stack().Remove(_info);
}

const SettingInfoPtr& UIGlobalAnimationSetting::NamedInfo() {
    // The made preset is kept, because `Hide` can only remove the same object that `Show` added.
    if (!_info) _info = std::make_shared<SettingInfo>();
    _info->Name = GetObject().Name();
    return _info;
}

void UIGlobalAnimationConfigure::Describe(Fields<UIGlobalAnimationConfigure>& fields) {
    fields.Optional("LstNames", &UIGlobalAnimationConfigure::LstNames);
}
