// The picture and the bar that cover the screen while `TamselSceneManager` changes the scene.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"

class CanvasGroup;
class Label;
class Slider;

class TamselOverlayLoadingBackground : public Component {
public:
    static void Describe(Fields<TamselOverlayLoadingBackground>& fields);

    virtual void Show() { GetObject().SetActive(true); }
    virtual void Hide() { GetObject().SetActive(false); }

    Ref<RectTransform> RTrans;
};

/// Its template starts it switched off. A fade belongs to the state that has already been entered.
class TamselOverlayLoading : public Component {
public:
    static void Describe(Fields<TamselOverlayLoading>& fields);

    bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool isShowing) { _isShowing = isShowing; }

    /// Takes `bg` over, and destroys it at the end of the next hide unless it is one of its own. Without
    /// one it picks from its list. Does nothing while showing.
    void Show(bool instant = false, Ref<TamselOverlayLoadingBackground> bg = {});
    void Hide(bool instant = false);

    /// Both switch the bar on.
    void SetPercent(int percent);
    /// From 0 to 1, rounded up to a whole percent.
    void SetPercent(float value);
    void EnableSlider(bool enable);

    /// Null for an empty list.
    Ref<TamselOverlayLoadingBackground> RandomBackground() const;

private:
    void OnDisable() override { _tweener.Kill(); }
    void SetBackground(TamselOverlayLoadingBackground& bg);
    void FinishHide();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Transform> _bgContainer;
    Ref<Slider> _sliderLoad;
    Ref<Label> _txtPercent;
    float _tweenDuration = 0.2f;  // seconds
    Ref<TamselOverlayLoadingBackground> _defaultBackgorund;
    Ref<TamselOverlayLoadingBackground> _curBackground;
    std::vector<Ref<TamselOverlayLoadingBackground>> _lstRandomizedBackgrounds;
    bool _isShowing = false;
    Tween _tweener;
};
