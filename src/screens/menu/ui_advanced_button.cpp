/*
 * Adds a repeating hold and a change of look to a button. The pointer handlers only keep the held
 * flag and the timer; OnUpdate turns them into calls of HoldAction, and OnLateUpdate matches
 * sprite and texts to whether the button is usable.
 */
#include "screens/menu/ui_advanced_button.h"

#include "engine/canvas/image.h"

void UIAdvancedButton::Describe(Fields<UIAdvancedButton>& fields) {
    fields.Base<Button>();
    fields.Optional("UseSwapEffect", &UIAdvancedButton::UseSwapEffect);
    fields.Optional("NormalSprite", &UIAdvancedButton::NormalSprite);
    fields.Optional("DisableSprite", &UIAdvancedButton::DisableSprite);
    fields.Optional("NormalText", &UIAdvancedButton::NormalText);
    fields.Optional("DisableText", &UIAdvancedButton::DisableText);
    fields.Optional("UseHoldAction", &UIAdvancedButton::UseHoldAction);
    fields.Optional("HoldAction", &UIAdvancedButton::HoldAction);
    fields.Optional("TimeStartHoldAction", &UIAdvancedButton::TimeStartHoldAction);
    fields.Optional("HoldActionInterval", &UIAdvancedButton::HoldActionInterval);
}

void UIAdvancedButton::HandlePointerDown(const PointerEvent& event) {
    Button::HandlePointerDown(event);
    _isHeldDown = true;
}

void UIAdvancedButton::HandlePointerUp(const PointerEvent& event) {
    Button::HandlePointerUp(event);
    _isHeldDown = false;
    // The next press must wait the full start time again.
    _interval = 0;
}

void UIAdvancedButton::OnUpdate(float dt) {
    if (!UseHoldAction || !_isHeldDown) return;
    _interval += dt;
    if (_interval < TimeStartHoldAction) return;
    // Winds the timer back by one interval instead of to zero. With the defaults it goes to 0.9,
    // so the next call comes 0.1 s later. Time beyond the threshold is dropped, and a frame makes
    // one call at most.
    _interval = TimeStartHoldAction - HoldActionInterval;
    HoldAction.Invoke();
}

void UIAdvancedButton::OnLateUpdate(float) {
    if (UseSwapEffect && !IsPressed()) ShowLook(IsUsable());
}

void UIAdvancedButton::ShowLook(bool isUsable) {
    // An empty _looksUsable equals neither value, so the first call applies the look; later ones
    // act only on a change.
    if (std::exchange(_looksUsable, isUsable) == isUsable) return;
    const SpritePtr& sprite = isUsable ? NormalSprite : DisableSprite;
    if (const auto image = GetComponent<Image>(); image && sprite) image->SetSprite(sprite);
    if (!NormalText || !DisableText) return;
    NormalText->SetActive(isUsable);
    DisableText->SetActive(!isUsable);
}
