#include "ui/tab/ui_bex_tab.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "platform/log.h"

void UIBexTabGroup::ChangeTab(Ref<UIBexTab> tab) {
    if (_current) _current->SetInteraction(true);
    _current = tab;
    if (tab) tab->SetInteraction(false);
}

void UIBexTab::Describe(Fields<UIBexTab>& fields) {
    fields.Base<Component>();
    fields.Optional("group", &UIBexTab::_group);
    fields.Optional("effect", &UIBexTab::_effect);
    fields.Optional("isDefault", &UIBexTab::_isDefault);
    fields.Optional("autoAddListener", &UIBexTab::_autoAddListener);
    fields.Optional("btn", &UIBexTab::_btn);
    fields.Handler("OnBaseClick", &UIBexTab::OnBaseClick);
}

void UIBexTab::OnCreate() {
    FindButton(_autoAddListener);
    if (_isDefault) OnBaseClick();
}

void UIBexTab::OnBaseClick() {
    FindButton(true);
    if (_group) _group->ChangeTab(this);
}

bool UIBexTab::Interaction() const {
    return GetButton()->Interactable();
}

void UIBexTab::SetInteraction(bool interaction) {
    if (!GetButton()) return;
    // A `UIButton` beside it reads the same switch.
    GetButton()->SetInteractable(interaction);
    if (_effect) _effect->Play(interaction);
}

Ref<Button> UIBexTab::GetButton() const {
    return _btn ? _btn : _foundBtn;
}

void UIBexTab::FindButton(bool listen) {
    if (GetButton()) return;
    _foundBtn = GetComponent<Button>();
    if (_foundBtn && listen) _foundBtn->OnClick.Add(this, &UIBexTab::OnBaseClick);
}

void UIBexTabController::Describe(Fields<UIBexTabController>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstTabs", &UIBexTabController::_lstTabs);
    fields.Handler("ShowTab", &UIBexTabController::ShowTab);
}

void UIBexTabController::RegisterTab(Ref<UIBexTab> tab) {
    if (std::ranges::count(_lstTabs, tab) > 0) return Log::Error("Error!!! Same tab");
    _lstTabs.push_back(tab);
}

void UIBexTabController::ShowTab(int index) {
    if (index < 0 || index >= std::ssize(_lstTabs)) return Log::Error("Error!!! Not found item {}", index);
    _lstTabs[index]->OnBaseClick();
}
