// Panels that slide in and out along one axis.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/math/ease.h"
#include "engine/task/task.h"

class Canvas;

/// What the two axes share. An object that is switched off is placed at once.
class UITweenAnchor : public Component {
public:
    static void Describe(Fields<UITweenAnchor>& fields);

    virtual Task<> Show(bool instant);
    virtual Task<> Hide(bool instant);

protected:
    explicit UITweenAnchor(int axis) : _axis(axis) {}

    float _shown = 0;
    float _hidden = 0;

private:
    void OnDisable() override;
    Task<> Slide(float to, Ease ease, bool instant);

    int _axis;
    Ref<RectTransform> _rTrans;
    float _duration = 0.5f;
    Ease _ease = Ease::Linear;  // of the way in
};

class UITweenAnchorX : public UITweenAnchor {
public:
    static void Describe(Fields<UITweenAnchorX>& fields);

    UITweenAnchorX() : UITweenAnchor(0) {}
};

/// Also switches its canvas off while it is hidden. Of overlapping calls the last decides that.
class UITweenAnchorY : public UITweenAnchor {
public:
    static void Describe(Fields<UITweenAnchorY>& fields);

    UITweenAnchorY() : UITweenAnchor(1) {}

    float YShow() const { return _shown; }
    void SetYShow(float y) { _shown = y; }

    Task<> Show(bool instant) override;
    Task<> Hide(bool instant) override;

private:
    void OnCreate() override;
    void SwitchCanvas(bool on);

    Ref<Canvas> _canvas;
    unsigned _lastCall = 0;
};
