/*
 * Shows a long list with row objects only for the indices in sight. `_shown` maps those indices to
 * their objects, and an object in `_rows` that is not in `_shown` is spare. Rows that leave the
 * window are dropped from `_shown` first, then the provider is asked for the new ones and reuses
 * spares through `NewRow`, and only then is what is left over switched off.
 */
#include "engine/canvas/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
    fields.Base<ScrollView>();
    fields.Required("Rows", &RecyclingList::_templates);
    fields.Optional("Spacing", &RecyclingList::_spacing);
    fields.Optional("Padding", &RecyclingList::_padding);
}

void RecyclingList::OnCreate() {
    for (const Ref<SceneObject> original : _templates) {
        // One from a file of its own is shared, and is not in the scene anyway.
        if (original->IsActiveInHierarchy()) original->SetActive(false);
    }
}

// The provider is called for the rows in sight before this returns, so whatever it uses must be
// ready.
void RecyclingList::Init(int rowCount, const Object* owner, RowProvider provider) {
    _owner = owner;
    _provider = std::move(provider);
    SetRowCount(rowCount);
}

Ref<SceneObject> RecyclingList::NewRow(std::string_view templateName) {
    const auto original = std::ranges::find(_templates, templateName, &SceneObject::Name);
    if (original == _templates.end()) {
        throw std::invalid_argument(fmt::format("{} has no row template \"{}\"", LogName(), templateName));
    }
    // A row counts as shown only once the provider has returned it. Asking twice for the same
    // template within one call therefore gives the same object.
    const auto spare = std::ranges::find_if(_rows, [&](const Row& row) {
        return row.object && row.original == *original && !IsShown(row.object);
    });
    const Ref<SceneObject> row = spare != _rows.end() ? spare->object : Instantiate(*original, Content());
    if (spare == _rows.end()) _rows.push_back({row, *original});
    row->SetActive(true);
    return row;
}

void RecyclingList::SetRowCount(int count) {
    _rowCount = std::max(count, 0);
    FitContent();
    SetOffset(Offset());
    RefreshRows();
}

void RecyclingList::RefreshRows() {
    // Makes every row spare, so the provider is asked again for all in sight and can refill the
    // same objects.
    _shown.clear();
    ShowRowsInSight();
    HideSpareRows();
}

Ref<SceneObject> RecyclingList::ShownRow(int index) const {
    const auto row = _shown.find(index);
    // Also null for an index in sight whose provider gave no row.
    return row == _shown.end() ? nullptr : row->second;
}

bool RecyclingList::IsShown(Ref<SceneObject> row) const {
    return std::ranges::any_of(_shown, [&](const auto& entry) { return entry.second == row; });
}

bool RecyclingList::Apply() {
    const bool hasResized = FitContent();
    const bool hasMoved = ScrollView::Apply();
    // New rows count as a change, which brings another layout pass in which their own rules can
    // settle.
    if (!ShowRowsInSight()) return hasResized || hasMoved;
    HideSpareRows();
    return true;
}

float RecyclingList::Pitch() const {
    // All rows are spaced by the first template, whichever one they use. The minimum of 1 keeps
    // the divisions by the pitch sound.
    return std::max(_templates.at(0)->GetRect().Size()[Axis()] + _spacing, 1.f);
}

bool RecyclingList::FitContent() {
    Vec2 size = Content().Size();
    // Ten rows of 40 with a spacing of 10 and a padding of 5 give 10 * 50 - 10 + 10 = 500.
    const float length =
        _rowCount > 0 ? static_cast<float>(_rowCount) * Pitch() - _spacing + 2 * _padding : 0;
    if (size[Axis()] == length) return false;
    size[Axis()] = length;
    Content().SetSize(size);
    return true;
}

bool RecyclingList::ShowRowsInSight() {
    const float start = Offset() - _padding;
    const float window = GetObject().GetRect().Size()[Axis()];
    // With rows of 40, spacing 10, padding 5, offset 120 and a window of 200, `start` is 115,
    // `first` is 125 / 50 = 2 and `end` is 315 / 50 rounded up, 7. Adding the spacing skips a row
    // of which only the gap after it is in sight.
    const int first = std::max(0, TruncateToInt((start + _spacing) / Pitch()));
    const int end = std::min(_rowCount, TruncateToInt(std::ceil((start + window) / Pitch())));

    bool hasChanged =
        std::erase_if(_shown, [&](const auto& row) { return row.first < first || row.first >= end; }) > 0;
    // The provider may shorten the list, or end it or its own owner.
    for (int index = first; index < std::min(end, _rowCount) && _owner && !IsDestroyed(); ++index) {
        // The empty entry marks the index as asked for, so a provider that gives no row is not
        // called again on every pass.
        if (!_shown.try_emplace(index).second) continue;
        Guarded(*this, [&] { Show(index); });
        hasChanged = true;
    }
    return hasChanged;
}

void RecyclingList::Show(int index) {
    // Calls a copy, since the provider may call `Init` and replace `_provider` while it runs.
    const Ref<SceneObject> row = RowProvider(_provider)(*this, index);
    // The provider may have called `SetRowCount`, which rebuilds `_shown`. If the index is gone
    // from it, the row stays spare.
    if (!row || !_shown.contains(index)) return;
    _shown[index] = row;
    PlaceAlongAxis(row->GetRect(), _padding + static_cast<float>(index) * Pitch());
}

void RecyclingList::HideSpareRows() {
    // Goes through a copy, because switching a row off can run code that adds to `_rows`.
    for (const Row& row : std::vector(_rows)) {
        if (row.object && !IsShown(row.object)) row.object->SetActive(false);
    }
}
