// Draws what stands lower on the screen in front, by one step of sorting order for each 0.01 of height.
#pragma once

#include "engine/render/renderer.h"

namespace TD {

/// Sets the order when it is created, and again only when its object's world y has changed.
template <class Sorted>
class DepthSorter : public Component {
protected:
    Ref<Sorted> _sorted;  // that of the same object by default

private:
    static constexpr float kStepsPerUnit = 100;

    void OnCreate() override {
        if (!_sorted) _sorted = GetComponent<Sorted>();
        SortAt(GetTransform().Position().y);
    }

    // Late, so that the order fits the position that is drawn.
    void OnLateUpdate(float /*dt*/) override {
        if (const float y = GetTransform().Position().y; y != _y) SortAt(y);
    }

    void SortAt(float y) {
        _y = y;
        _sorted->SetSortingOrder(TruncateToInt(-y * kStepsPerUnit));
    }

    float _y = 0;
};

class IsoSortingGroup : public DepthSorter<SortingGroup> {
public:
    static void Describe(Fields<IsoSortingGroup>& fields) {
        fields.Optional("_sortingGroup", &IsoSortingGroup::_sorted);
    }
};

class IsoSorting : public DepthSorter<Renderer> {
public:
    static void Describe(Fields<IsoSorting>& fields) { fields.Optional("_renderer", &IsoSorting::_sorted); }
};

}  // namespace TD
