/*
 * Fills a list with one copied button per option while it is open, and destroys the copies when it
 * closes. A click on a copy goes through `Choose`, which closes the list before it sets the value,
 * so `OnChange` finds it closed. `SetValue` keeps the index within the options and the caption in
 * step with it.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/input/pointer_router.h"
#include "engine/text/label.h"

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Control>();
    fields.Optional("Options", &Dropdown::_options);
    fields.Optional("Value", &Dropdown::_value);
    fields.Optional("Caption", &Dropdown::_caption);
    fields.Optional("List", &Dropdown::_list);
    fields.Optional("Item", &Dropdown::_item);
    fields.Optional("OnChange", &Dropdown::OnChange);
}

void Dropdown::OnCreate() {
    PointerRouter::Get().OnFingerDown.Add(this, &Dropdown::CloseIfOutside);
    if (_item) _item->GetObject().SetActive(false);
    Close();
    // A drop-down that gets its options from code keeps the template's index for them.
    if (!_options.empty()) SetValue(_value, Notify::No);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValue(_value, Notify::No);
}

// With three options, 7 becomes 2 and -5 becomes -1. Without options both bounds are -1, so any
// index becomes -1 and the caption is emptied.
void Dropdown::SetValue(int index, Notify notify) {
    const int before = std::exchange(_value, std::clamp(index, -1, static_cast<int>(_options.size()) - 1));
    if (_caption) _caption->SetText(_value >= 0 ? _options[_value] : "");
    if (_value != before && notify == Notify::Yes) OnChange.Invoke(_value);
}

bool Dropdown::IsOpen() const {
    return _list && _list->IsActive();
}

void Dropdown::Open() {
    // Opening twice would add a second set of copies to `_items`.
    if (!_list || !_item || _options.empty() || IsOpen()) return;
    for (int index = 0; index < std::ssize(_options); ++index) {
        // The template was switched off in `OnCreate`, so a copy is named and labelled before it
        // is switched on below.
        const Ref<Button> item = _items.emplace_back(Instantiate(_item, _item->GetTransform().Parent()));
        item->OnClick.Add(this, [this, index] { Choose(index); });
        item->GetObject().SetName(_options[index]);
        item->GetObject().GetComponentInChildren<Label>()->SetText(_options[index]);
        item->GetObject().SetActive(true);
    }
    _list->SetActive(true);
}

void Dropdown::Close() {
    if (_list) _list->SetActive(false);
    // `_items` is emptied before the first button is destroyed, so a nested `Close` finds nothing
    // left to destroy.
    for (const Ref<Button> item : std::exchange(_items, {})) {
        if (item) item->GetObject().DestroyNow();
    }
}

void Dropdown::HandleClick(const PointerEvent&) {
    if (IsUsable()) IsOpen() ? Close() : Open();
}

void Dropdown::CloseIfOutside(const PointerEvent& event) {
    if (!IsOpen()) return;
    const auto isOver = [&](const Transform& part) {
        return event.over && event.over->GetTransform().IsWithin(part);
    };
    // A finger on the drop-down itself must not close the list here, or the click that follows
    // would open it again.
    if (!isOver(GetTransform()) && !isOver(_list->GetTransform())) Close();
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}
