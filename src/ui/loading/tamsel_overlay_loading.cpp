/*
 * Shows and hides a loading screen by fading its canvas group, with one current background and a
 * progress bar. `_isShowing` flips as soon as `Show` or `Hide` is called, while the fade follows
 * later in a tween that both share, so both kill the running one first. `FinishHide` runs after
 * the fade out, or at once for an instant hide; it switches the object off and settles which
 * background is left for the next time.
 */
#include "ui/loading/tamsel_overlay_loading.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/math/random.h"
#include "engine/text/label.h"
#include "ui/utils/rect_transform_extensions.h"

void TamselOverlayLoadingBackground::Describe(Fields<TamselOverlayLoadingBackground>& fields) {
    fields.Base<Component>();
    fields.Required("RTrans", &TamselOverlayLoadingBackground::RTrans);
}

void TamselOverlayLoading::Describe(Fields<TamselOverlayLoading>& fields) {
    fields.Base<Component>();
    fields.Required("_canvasGroup", &TamselOverlayLoading::_canvasGroup);
    fields.Required("_bgContainer", &TamselOverlayLoading::_bgContainer);
    fields.Required("_sliderLoad", &TamselOverlayLoading::_sliderLoad);
    fields.Required("_txtPercent", &TamselOverlayLoading::_txtPercent);
    fields.Optional("_tweenDuration", &TamselOverlayLoading::_tweenDuration);
    fields.Required("_defaultBackgorund", &TamselOverlayLoading::_defaultBackgorund);
    fields.Optional("_curBackground", &TamselOverlayLoading::_curBackground);
    fields.Optional("_lstRandomizedBackgrounds", &TamselOverlayLoading::_lstRandomizedBackgrounds);
}

void TamselOverlayLoading::Show(bool instant, Ref<TamselOverlayLoadingBackground> bg) {
    if (std::exchange(_isShowing, true)) return;
    // A hide may still be fading; left alone, its completion would switch off the overlay that has
    // just been asked for.
    _tweener.Kill();
    if (!bg) bg = RandomBackground();
    // With no background given and an empty list, the current one stays.
    if (bg) SetBackground(*bg);
    GetObject().SetActive(true);
    _canvasGroup->SetAlpha(instant ? 1 : 0);
    if (!instant) _tweener = Tweens::Alpha(_canvasGroup, 1, _tweenDuration);
}

void TamselOverlayLoading::Hide(bool instant) {
    if (!std::exchange(_isShowing, false)) return;
    _tweener.Kill();
    if (instant) return FinishHide();
    _tweener = Tweens::Alpha(_canvasGroup, 0, _tweenDuration).WhenComplete([self = Ref(this)] {
        if (self) self->FinishHide();
    });
}

void TamselOverlayLoading::SetPercent(int percent) {
    _sliderLoad->SetValue(static_cast<float>(percent) / 100);
    _txtPercent->SetText(fmt::format("{}%", percent));
    EnableSlider(true);
}

void TamselOverlayLoading::SetPercent(float value) {
    // Rounds up, but not past a whole percent that single precision only just misses: 0.3 is 30%.
    constexpr float kSlack = 1e-4f;
    // 0.304 becomes 30.4 and so 31; 0 falls just below zero and `ceil` brings it back to 0.
    SetPercent(TruncateToInt(std::ceil(value * 100 - kSlack)));
}

void TamselOverlayLoading::EnableSlider(bool enable) {
    _sliderLoad->GetObject().SetActive(enable);
}

Ref<TamselOverlayLoadingBackground> TamselOverlayLoading::RandomBackground() const {
    const int count = static_cast<int>(_lstRandomizedBackgrounds.size());
    return count > 0 ? _lstRandomizedBackgrounds[RandomGenerator().Range(0, count)] : nullptr;
}

void TamselOverlayLoading::SetBackground(TamselOverlayLoadingBackground& bg) {
    if (RectTransform& rect = *bg.RTrans; rect.Parent() != _bgContainer) {
        rect.SetParent(_bgContainer, Keep::Local);
        rect.ResetLocal();
        RectTransformExtensions::FullScreen(rect, true);
    }
    // Hidden before the new one is shown, since both may be the same object, which would otherwise
    // end up hidden.
    if (_curBackground) _curBackground->Hide();
    _curBackground = bg;
    bg.Show();
}

void TamselOverlayLoading::FinishHide() {
    GetObject().SetActive(false);
    // A background from the list stays current and is kept for later picks; another one, unless it
    // is the default, was handed over and is destroyed here.
    if (std::ranges::count(_lstRandomizedBackgrounds, _curBackground) > 0) return;
    if (_curBackground && _curBackground != _defaultBackgorund) _curBackground->GetObject().Destroy();
    _curBackground = _defaultBackgorund;
    _curBackground->Show();
}
