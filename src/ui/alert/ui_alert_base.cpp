/*
 * Holds the text, colour and movement code that both kinds of toast item use. `TextOf` picks out
 * the entries that `Write` can put on a label, and `Rise` carries the item up and reports its
 * arrival through a callback.
 */
#include "ui/alert/ui_alert_base.h"

#include "engine/canvas/canvas_text.h"
#include "engine/tween/tween.h"

void UIAlertItemBase::Describe(Fields<UIAlertItemBase>& fields) {
    fields.Base<Component>();
    fields.Required("AlertMessage", &UIAlertItemBase::AlertMessage);
    fields.Optional("AlertNormalColor", &UIAlertItemBase::AlertNormalColor);
    fields.Optional("AlertErrorColor", &UIAlertItemBase::AlertErrorColor);
}

const std::string* UIAlertItemBase::TextOf(const AlertEntry& entry) {
    const auto* text = std::get_if<std::string>(&entry);
    return text && !text->empty() ? text : nullptr;
}

void UIAlertItemBase::Write(CanvasText& label, const std::string& text, AlertType type) const {
    label.SetText(text);
    label.SetColor(type == AlertType::Error ? AlertErrorColor : AlertNormalColor);
}

void UIAlertItemBase::Rise(float startY, float height, float seconds, std::function<void()> onArrival) {
    // A reused item still stands where its last rise left it, so it is put back first. From 20
    // with a height of 50 it ends at 70.
    GetTransform().SetLocalPosition({0, startY, 0});
    Tweens::LocalPosition(GetTransform(), {0, startY + height, 0}, seconds)
        .WithEase(Ease::Linear)
        .WhenComplete(std::move(onArrival));
}
