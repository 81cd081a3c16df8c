// A child of a popup that is switched on and off as a whole: its content or its backdrop.
#pragma once

#include "ui/base/ui_base_component.h"

class Canvas;
class CanvasGroup;
class CanvasRaycaster;

/// A piece that is missing is skipped.
class UIContainer final : public UIStartValues {
public:
    static constexpr bool DEFAULT_DISABLE_CANVAS = true;
    static constexpr bool DEFAULT_DISABLE_GAME_OBJECT = true;
    static constexpr bool DEFAULT_DISABLE_GRAPHIC_RAYCASTER = true;
    static constexpr bool DEFAULT_ENABLED = true;

    static void Describe(Fields<UIContainer>& fields);

    Ref<RectTransform> GetRectTransform() const override { return _rect; }
    void SetRectTransform(Ref<RectTransform> rect) { _rect = rect; }

    void Disable();
    /// Switches everything on, whatever the `Disable...` flags say.
    void Enable();
    /// Finds the components on the rectangle, takes the start values and leaves the container unseen.
    void Init();
    /// Puts the four flags back to their defaults.
    void Reset();
    void FullScreen(bool resetScaleToOne);

    bool DisableCanvas = DEFAULT_DISABLE_CANVAS;
    bool DisableGameObject = DEFAULT_DISABLE_GAME_OBJECT;
    /// Counts only together with `DisableCanvas`.
    bool DisableGraphicRaycaster = DEFAULT_DISABLE_GRAPHIC_RAYCASTER;
    bool Enabled = DEFAULT_ENABLED;

private:
    void Switch(bool on, bool withRaycaster = true);

    Ref<RectTransform> _rect;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasRaycaster> _raycaster;
};
