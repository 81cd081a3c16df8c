/*
 * Moves, shapes and scales the hole of a dark layer. `Show` and `Hide` both begin with `Restart`,
 * so the newest request owns the only valid token and the older one stops at its wait.
 */
#include "ui/effect/ui_focus_mask_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/mask.h"
#include "engine/tween/tween.h"
#include "foundation/toggle/bex_toggle.h"
#include "ui/utils/ui_wait.h"

namespace {

// The hole is 256 pixels across at scale 1, so here it spans 51200.
constexpr Vec2 kReleasedScale{200};

}  // namespace

void CutoutMaskUI::OnCreate() {
    Image::OnCreate();
    // The object needs a first child, whose graphics form the hole.
    const Ref<Mask> mask = GetObject().GetOrAddComponent<Mask>();
    mask->SetInverted(true);
    mask->SetShape(GetTransform().Child(0).AsRect());
}

void UIFocusMaskController::Describe(Fields<UIFocusMaskController>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &UIFocusMaskController::_rTrans);
    fields.Optional("_lstShapeToggles", &UIFocusMaskController::_lstShapeToggles);
    fields.Optional("_durSecond", &UIFocusMaskController::_durSecond);
}

void UIFocusMaskController::OnCreate() {
    ManualSingletonMono::OnCreate();
    GetObject().SetActive(false);
}

Task<> UIFocusMaskController::Show(Param p, float delaySecond) {
    const CancellationToken token = Restart();
    try {
        if (delaySecond > 0) co_await WaitWholeMilliseconds(delaySecond, token);
        Tweens::Kill(_rTrans);
        // A shape without a toggle makes `at` throw, which ends the request in the catch below.
        _lstShapeToggles.at(static_cast<size_t>(p.Shape))->Show();
        _rTrans->SetAnchoredPosition(ScreenToLocal(*_rTrans->Parent(), p.ScreenPoint));
        GetObject().SetActive(true);
        SwitchVeil(true);
        co_await ScaleHole(p.Scale, token);
    } catch (const std::exception&) {
        // A step of the tutorial goes on without its spotlight.
    }
}

Task<> UIFocusMaskController::Hide() {
    try {
        co_await ScaleHole(kReleasedScale, Restart());
        // Reached only if the wait was not cancelled, so a `Show` that starts meanwhile keeps its
        // veil.
        SwitchVeil(false);
    } catch (const std::exception&) {
        // As above.
    }
}

CancellationToken UIFocusMaskController::Restart() {
    // The fresh source is in place before the old one is cancelled.
    std::exchange(_cancelSource, {}).Cancel();
    return _cancelSource.Token();
}

void UIFocusMaskController::SwitchVeil(bool on) {
    if (const auto canvas = GetComponent<Canvas>()) canvas->SetEnabled(on);
}

FrameWait UIFocusMaskController::ScaleHole(Vec2 scale, CancellationToken token) {
    // The token cancels only the wait. The scaling itself is ended here, by the next request.
    Tweens::Kill(_rTrans);
    Tweens::Scale(_rTrans, {scale, 0}, _durSecond);
    return WaitWholeMilliseconds(_durSecond, std::move(token));
}
