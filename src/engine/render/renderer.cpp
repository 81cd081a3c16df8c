/*
 * Numbers sortables as they are constructed, enters groups and drawables in the draw order when
 * they are enabled, and matches drawables to cameras by layer.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace {

// Shared by all sortables, so ranks follow construction, not enabling.
uint32_t births = 0;

}  // namespace

Sortable::Sortable() : _birthRank(births++) {}

void Sortable::Describe(Fields<Sortable>& fields) {
    fields.Base<Component>();
    fields.Optional("SortingLayer", &Sortable::_sortingLayer);
    fields.Optional("SortingOrder", &Sortable::_sortingOrder);
}

void Sortable::SetSortingLayerName(std::string_view name) {
    const std::optional<SortingLayer> layer = EnumFromName<SortingLayer>(name);
    // Thrown before the assignment, so an unknown name leaves the old layer in place.
    if (!layer) throw std::invalid_argument(fmt::format("there is no sorting layer \"{}\"", name));
    _sortingLayer = *layer;
}

void SortingGroup::OnEnable() {
    Rendering::Get().Order().Add(*this);
}

void Drawable::OnEnable() {
    Rendering::Get().Order().Add(*this);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask().Contains(GetObject().Layer());
}
