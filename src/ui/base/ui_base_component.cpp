/*
 * Remembers an element's resting position, rotation, scale and opacity, and puts them back on
 * request. The Update methods read the element into the Start fields and the Reset methods write
 * those fields back, so an update belongs at a time when the element is at rest; during an
 * animation it would store a passing value. Without a rectangle, both leave everything as it was.
 */
#include "ui/base/ui_base_component.h"

#include "engine/canvas/canvas.h"
#include "platform/log.h"
#include "ui/animation/ui_animator.h"

namespace {

// Never adds a group, so opacity is neither read nor written on an element without one.
Ref<CanvasGroup> GroupOn(Ref<RectTransform> rect) {
    return rect ? rect->GetComponent<CanvasGroup>() : nullptr;
}

}  // namespace

void UIStartValues::ResetToStartValues() {
    // Called with its defaults, this also makes an existing group interactable and lets it block
    // raycasts again.
    UIAnimator::ResetCanvasGroup(GetRectTransform());
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}

void UIStartValues::ResetPosition() {
    if (const auto rect = GetRectTransform()) rect->SetAnchoredPosition3D(StartPosition);
}

void UIStartValues::ResetRotation() {
    if (const auto rect = GetRectTransform()) rect->SetLocalEulerAngles(StartRotation);
}

void UIStartValues::ResetScale() {
    if (const auto rect = GetRectTransform()) rect->SetLocalScale(StartScale);
}

void UIStartValues::ResetAlpha() {
    if (const auto group = GroupOn(GetRectTransform())) group->SetAlpha(StartAlpha);
}

void UIStartValues::UpdateStartValues() {
    UpdateStartPosition();
    UpdateStartRotation();
    UpdateStartScale();
    UpdateStartAlpha();
}

void UIStartValues::UpdateStartPosition() {
    if (const auto rect = GetRectTransform()) StartPosition = rect->AnchoredPosition3D();
}

void UIStartValues::UpdateStartRotation() {
    if (const auto rect = GetRectTransform()) StartRotation = rect->LocalEulerAngles();
}

void UIStartValues::UpdateStartScale() {
    if (const auto rect = GetRectTransform()) StartScale = rect->LocalScale();
}

void UIStartValues::UpdateStartAlpha() {
    if (const auto group = GroupOn(GetRectTransform())) StartAlpha = group->Alpha();
}

void UIBaseComponent::Describe(Fields<UIBaseComponent>& fields) {
    fields.Base<Component>();
    fields.Handler("OnBackClick", &UIBaseComponent::OnBackClick);
}

void UIBaseComponent::UpdateStartAlpha() {
    // Set first because the base method changes nothing without a group; such an element then
    // counts as opaque instead of keeping an older value.
    StartAlpha = 1;
    UIStartValues::UpdateStartAlpha();
}

bool UIBaseComponent::OnBackClick() {
    Log::Info("OnBackClick {}", GetObject().Name());
    return true;
}

void UIBaseComponent::ResetCanvasGroup(bool interactable, bool blocksRaycasts) {
    UIAnimator::ResetCanvasGroup(GetRectTransform(), interactable, blocksRaycasts);
}
