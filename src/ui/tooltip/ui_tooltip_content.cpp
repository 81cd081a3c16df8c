/*
 * Unpacks a tooltip's message into the labels of its content, and finds content templates by
 * object name. The message is a `std::any` that must hold the type its content expects. The two
 * kinds with a button share Take, which fills the common labels and stores the callback that
 * OnClick later runs.
 */
#include "ui/tooltip/ui_tooltip_content.h"

#include "engine/canvas/canvas_text.h"
#include "ui/tooltip/ui_tooltip.h"

void UITooltipContent::Describe(Fields<UITooltipContent>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &UITooltipContent::_rTrans);
}

void UITooltipText::Describe(Fields<UITooltipText>& fields) {
    fields.Base<UITooltipContent>();
    fields.Required("_txt", &UITooltipText::_txt);
}

void UITooltipText::Show(const std::any& message) {
    GetObject().SetActive(true);
    // A literal is held in `std::any` as a `const char*`, not a `std::string`. This form of the
    // cast gives null on another type, where the one below throws.
    if (const auto* literal = std::any_cast<const char*>(&message)) return _txt->SetText(*literal);
    _txt->SetText(message.has_value() ? std::any_cast<std::string>(message) : "");
}

void TooltipButtonContent::Describe(Fields<TooltipButtonContent>& fields) {
    fields.Base<UITooltipContent>();
    fields.Required("_txtMessage", &TooltipButtonContent::_txtMessage);
    fields.Required("_txtButtonText", &TooltipButtonContent::_txtButtonText);
    fields.Handler("OnClick", &TooltipButtonContent::OnClick);
}

void TooltipButtonContent::OnClick() {
    // Closing comes first, so that a tooltip opened by the callback is not closed again.
    UITooltip::Instance()->OnBtnOverlayClick();
    // A copy, since the callback may show this content anew.
    if (const std::function<void()> callback = _onClick) callback();
}

// Defined here because its two users are below; a call from another source file would not link.
template <class Param>
const Param* TooltipButtonContent::Take(const std::any& message) {
    GetObject().SetActive(true);
    // Cleared before the checks, so that a missing or mismatched message does not leave the button
    // with an earlier callback.
    _onClick = nullptr;
    if (!message.has_value()) {
        Log::Error("Param is null");
        return nullptr;
    }
    // A reference into the message, so the returned pointer is good only as long as the message
    // lives.
    const Param& param = std::any_cast<const Param&>(message);
    _txtMessage->SetText(param.Message);
    _txtButtonText->SetText(param.ButtonText);
    _onClick = param.OnClick;
    return &param;
}

void UITooltipTextButton::Show(const std::any& message) {
    Take<Param>(message);
}

void UITooltipMessage::Describe(Fields<UITooltipMessage>& fields) {
    fields.Base<TooltipButtonContent>();
    fields.Required("_txtTitle", &UITooltipMessage::_txtTitle);
}

void UITooltipMessage::Show(const std::any& message) {
    // Without a record the old title stays, like the other texts.
    if (const Param* param = Take<Param>(message)) _txtTitle->SetText(param->Title);
}

void UITooltipDatabase::Describe(Fields<UITooltipDatabase>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstContents", &UITooltipDatabase::_lstContents);
}

Ref<UITooltipContent> UITooltipDatabase::GetContent(std::string_view name) const {
    for (const Ref<UITooltipContent> content : _lstContents) {
        if (content->GetObject().Name() == name) return content;
    }
    return {};
}
