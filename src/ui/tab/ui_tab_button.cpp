#include "ui/tab/ui_tab_button.h"

#include "engine/canvas/canvas_node.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "platform/log.h"
#include "ui/animation/ui_animation.h"

void UITabEffect::Describe(Fields<UITabEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("img", &UITabEffect::_img);
    fields.Optional("normalImgColor", &UITabEffect::_normalImgColor);
    fields.Optional("selectedImgColor", &UITabEffect::_selectedImgColor);
    fields.Optional("text", &UITabEffect::_text);
    fields.Optional("normalTextColor", &UITabEffect::_normalTextColor);
    fields.Optional("selectedTextColor", &UITabEffect::_selectedTextColor);
    fields.Optional("moveObj", &UITabEffect::_moveObj);
    fields.Optional("normalPos", &UITabEffect::_normalPos);
    fields.Optional("selectedPos", &UITabEffect::_selectedPos);
    fields.Optional("scaleObj", &UITabEffect::_scaleObj);
    fields.Optional("normalScale", &UITabEffect::_normalScale);
    fields.Optional("selectedScale", &UITabEffect::_selectedScale);
    fields.Optional("imgSpr", &UITabEffect::_imgSpr);
    fields.Optional("normalSprite", &UITabEffect::_normalSprite);
    fields.Optional("selectedSprite", &UITabEffect::_selectedSprite);
}

void UITabEffect::Play(bool selected) {
    if (_img) _img->SetColor(selected ? _selectedImgColor : _normalImgColor);
    if (_text) _text->SetColor(selected ? _selectedTextColor : _normalTextColor);
    if (_moveObj) _moveObj->SetAnchoredPosition(selected ? _selectedPos : _normalPos);
    if (_scaleObj) _scaleObj->SetLocalScale(selected ? _selectedScale : _normalScale);
    if (_imgSpr) _imgSpr->SetSprite(selected ? _selectedSprite : _normalSprite);
}

void UITabGroup::ChangeTab(Ref<UITabButton> tab, bool triggerEvent) {
    if (_current) _current->Deselect(triggerEvent);
    _current = tab;
    if (tab) tab->Select(triggerEvent);
}

void UITabButton::Describe(Fields<UITabButton>& fields) {
    fields.Base<Component>();
    fields.Optional("group", &UITabButton::_group);
    fields.Optional("isDefault", &UITabButton::_isDefault);
    fields.Optional("soundSelected", &UITabButton::_soundSelected);
    fields.Optional("onTabSelected", &UITabButton::onTabSelected);
    fields.Optional("onTabDeselected", &UITabButton::onTabDeselected);
    fields.Handler("ActiveMe", &UITabButton::ActiveMe);
}

void UITabButton::OnCreate() {
    if (!_group) return Log::Error("Pls add tab group");
    _group->Subcribe(this);
}

void UITabButton::OnStart() {
    if (_isDefault) ActiveMe();
}

void UITabButton::ActiveMe() {
    if (_group) _group->ChangeTab(this, false);
}

void UITabButton::HandleClick(const PointerEvent&) {
    if (!_group || !BranchState::At(&GetTransform()).isInteractable) return;
    _group->ChangeTab(this, true);
    PlayInterfaceSound(_soundSelected);
}

void UITabButton::Become(bool selected, bool triggerEvent) {
    if (triggerEvent) (selected ? onTabSelected : onTabDeselected).Invoke();
    if (const auto effect = GetComponent<UITabEffect>()) effect->Play(selected);
    _isSelected = selected;
}
