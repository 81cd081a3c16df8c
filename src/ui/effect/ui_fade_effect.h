// Fades: of several graphics as one, and of a panel that slides in from a side.
#pragma once

#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"

class CanvasGroup;
class CanvasText;
class Image;

class UIFadeEffect : public Component {
public:
    static void Describe(Fields<UIFadeEffect>& fields);

    bool ResetOnComplete() const { return _resetOnComplete; }
    void SetResetOnComplete(bool reset) { _resetOnComplete = reset; }

    /// From opaque to nothing. A fade that is running goes on beside the new one.
    void Show();
    void Reset() { SetAlpha(1); }

    /// Before the targets are reset.
    Event<> OnFinishFadeEffect;

private:
    void SetAlpha(float alpha);

    bool _resetOnComplete = true;
    std::vector<Ref<Image>> _imageTargets;
    std::vector<Ref<CanvasText>> _textTargets;
    float _fadeDuration = 0.8f;
    float _smoothRatio = 100;  // the range of the tweened value, which has no bearing on the look
};

/// Each call ends the slide before it.
class UIMoveToEffect : public Component {
public:
    static void Describe(Fields<UIMoveToEffect>& fields);

    void ShowInstantFadeIn(bool left) { Place(Side(left), 1); }
    Tween PlayMoveFadeIn(bool left);
    void ShowInstantFadeOut() { Place(_initPos, 0); }
    /// From wherever the panel is.
    Tween PlayMoveFadeOut() { return Slide(_initPos, 0); }

private:
    Vec2 Side(bool left) const { return left ? _moveToPosLeft : _moveToPosRight; }
    void Place(Vec2 position, float alpha);
    Tween Slide(Vec2 position, float alpha);

    Ref<RectTransform> _rectTrans;
    Ref<CanvasGroup> _canvasGr;
    Vec2 _initPos{0};
    Vec2 _moveToPosLeft{0};
    Vec2 _moveToPosRight{0};
    float _time = 0.3f;
    Tween _slide;
};

/// A placeholder that a template may carry. It does nothing.
class ListUIAnimationComponent : public Component {};
