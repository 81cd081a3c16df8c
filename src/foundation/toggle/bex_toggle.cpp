#include "foundation/toggle/bex_toggle.h"

#include "platform/log.h"

void BexToggleGroup::ChangeTab(Ref<BexToggle> toggle) {
    if (_current) _current->SetVisible(false);
    _current = toggle;
    toggle->SetVisible(true);
}

void BexToggleGroup::HideTab(Ref<BexToggle> toggle) {
    if (_current == toggle) _current = nullptr;
    toggle->SetVisible(false);
}

void BexToggle::Describe(Fields<BexToggle>& fields) {
    fields.Optional("group", &BexToggle::_group);
    fields.Optional("effect", &BexToggle::_effect);
    fields.Handler("Show", &BexToggle::Show);
    fields.Handler("Hide", &BexToggle::Hide);
}

void BexToggle::SetVisible(bool visible) {
    if (!_effect) return GetObject().SetActive(visible);
    visible ? _effect->Visable() : _effect->Disable();
}

void BexToggle::Show() {
    if (_group) _group->ChangeTab(this);
}

void BexToggle::Hide() {
    if (_group) _group->HideTab(this);
}

void BexToggle::OnCreate() {
    if (!_group) return Log::Write(LogLevel::Error, GetObject().Name());
    if (!GetObject().IsActive()) return;
    if (!_group->Current()) return Show();
    if (_group->Current().Get() != this) GetObject().SetActive(false);
}
