/*
 * Switches a rectangle's object, canvas and raycaster together. `Init` has to come after the
 * rectangle is set, because it looks up there the components that `Switch` works on. The flags
 * choose how much `Disable` turns off.
 */
#include "ui/popup/ui_container.h"

#include "engine/canvas/canvas.h"
#include "ui/utils/rect_transform_extensions.h"

void UIContainer::Describe(Fields<UIContainer>& fields) {
    fields.Optional("RectTransform", &UIContainer::_rect);
    fields.Optional("Canvas", &UIContainer::_canvas);
    fields.Optional("CanvasGroup", &UIContainer::_canvasGroup);
    fields.Optional("GraphicRaycaster", &UIContainer::_raycaster);
    fields.Optional("DisableCanvas", &UIContainer::DisableCanvas);
    fields.Optional("DisableGameObject", &UIContainer::DisableGameObject);
    fields.Optional("DisableGraphicRaycaster", &UIContainer::DisableGraphicRaycaster);
    fields.Optional("Enabled", &UIContainer::Enabled);
    fields.Optional("StartAlpha", &UIContainer::StartAlpha);
    fields.Optional("StartPosition", &UIContainer::StartPosition);
    fields.Optional("StartRotation", &UIContainer::StartRotation);
    fields.Optional("StartScale", &UIContainer::StartScale);
}

void UIContainer::Disable() {
    // `Enabled` is not asked here, so a container that may not be switched on can still be
    // switched off.
    if (!_rect) return;
    if (DisableGameObject) _rect->GetObject().SetActive(false);
    if (DisableCanvas) Switch(false, DisableGraphicRaycaster);
}

void UIContainer::Enable() {
    if (!Enabled || !_rect) return;
    _rect->GetObject().SetActive(true);
    Switch(true);
}

void UIContainer::Init() {
    if (!_rect) return;
    // These lookups replace whatever the fields held before.
    _canvas = _rect->GetComponent<Canvas>();
    _raycaster = _rect->GetComponent<CanvasRaycaster>();
    _canvasGroup = _rect->GetComponent<CanvasGroup>();
    // A container that is not enabled takes no start values and goes off as its flags say.
    if (!Enabled) return Disable();
    UpdateStartValues();
    // Only the canvas and raycaster go off here, and the object keeps its active state.
    Switch(false);
}

// Changes settings only: what is on or off now stays so until the next switch.
void UIContainer::Reset() {
    DisableCanvas = DEFAULT_DISABLE_CANVAS;
    DisableGameObject = DEFAULT_DISABLE_GAME_OBJECT;
    DisableGraphicRaycaster = DEFAULT_DISABLE_GRAPHIC_RAYCASTER;
    Enabled = DEFAULT_ENABLED;
}

void UIContainer::FullScreen(bool resetScaleToOne) {
    if (_rect) RectTransformExtensions::FullScreen(*_rect, resetScaleToOne);
}

void UIContainer::Switch(bool on, bool withRaycaster) {
    if (_canvas) _canvas->SetEnabled(on);
    if (_raycaster && withRaycaster) _raycaster->SetEnabled(on);
}
