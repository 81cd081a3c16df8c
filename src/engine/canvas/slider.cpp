/*
 * Keeps a value inside a range and shows it as a share from 0 to 1. Dragging and changing the
 * range both go through SetValue, which updates the looks first and then raises OnChange if the
 * value differs.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Control>();
    fields.Optional("Value", &Slider::_value);
    fields.Optional("Min", &Slider::_min);
    fields.Optional("Max", &Slider::_max);
    fields.Optional("Fill", &Slider::_fill);
    fields.Optional("Handle", &Slider::_handle);
    fields.Optional("OnChange", &Slider::OnChange);
}

void Slider::SetValue(float value, Notify notify) {
    // NaN passes through min and then loses to _min in max.
    const float before = std::exchange(_value, std::max(_min, std::min(value, _max)));
    ShowValue();
    if (_value != before && notify == Notify::Yes) OnChange.Invoke(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::HandleDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    // WantsDrags is true only with a handle, so it isn't checked here. On a track that starts at x
    // = -100 and is 200 wide, a touch at 50 gives (50 + 100) / 200 = 0.75 of the range.
    const RectTransform& track = _handle->Parent()->GetObject().GetRect();
    const Rect& rect = track.LocalRect();
    SetValue(Lerp(_min, _max, (ScreenToLocal(track, event.position).x - rect.x) / rect.width));
}

void Slider::ShowValue() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_handle) {
        _handle->SetAnchorMin({share, _handle->AnchorMin().y});
        _handle->SetAnchorMax({share, _handle->AnchorMax().y});
    }
    if (!_fill) return;
    if (const Ref<Image> image = _fill->GetComponent<Image>(); image && image->Fill() != ImageFill::None) {
        image->SetFillAmount(share);
    } else {
        _fill->SetAnchorMax({share, _fill->AnchorMax().y});
    }
}
