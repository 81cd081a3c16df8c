// The base of every animated interface element, and the resting values that its animations return to.
#pragma once

#include "engine/core/rect_transform.h"

/// Where a rectangle rests. Without a rectangle every operation does nothing.
class UIStartValues {
public:
    virtual Ref<RectTransform> GetRectTransform() const = 0;

    /// Also makes the rectangle's canvas group take touches again.
    virtual void ResetToStartValues();
    virtual void ResetPosition();
    virtual void ResetRotation();
    virtual void ResetScale();
    virtual void ResetAlpha();

    // These take the present values as the resting ones.
    virtual void UpdateStartValues();
    virtual void UpdateStartPosition();
    virtual void UpdateStartRotation();
    virtual void UpdateStartScale();
    virtual void UpdateStartAlpha();

    Vec3 StartPosition{0};  // anchored
    Vec3 StartRotation{0};
    Vec3 StartScale{1};
    float StartAlpha = 1;

protected:
    ~UIStartValues() = default;
};

class UIBaseComponent : public Component, public UIStartValues {
public:
    static void Describe(Fields<UIBaseComponent>& fields);

    Ref<RectTransform> GetRectTransform() const final { return GetObject().GetRect(); }
    /// 1 without a canvas group.
    void UpdateStartAlpha() override;

    /// True when the click has been dealt with.
    virtual bool OnBackClick();

    void ResetCanvasGroup(bool interactable = true, bool blocksRaycasts = true);

    int OrderInParent() const { return GetTransform().SiblingIndex(); }
    void SetOrderInParent(int order) { GetTransform().SetSiblingIndex(order); }
    void BringForward() { SetOrderInParent(OrderInParent() + 1); }
    void BringBackward() { SetOrderInParent(OrderInParent() - 1); }
    void MoveToTop() { GetTransform().MoveToLast(); }
    void MoveToBack() { GetTransform().MoveToFirst(); }

protected:
    void OnCreate() override { UpdateStartValues(); }
};
