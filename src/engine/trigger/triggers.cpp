/*
 * Tracks which colliders are inside which areas, and reports the changes. `Run` files the
 * colliders into one grid per layer, searches the grids for each area, compares the result with
 * the area's `_inside`, and raises exits and entries. Listeners may change both lists meanwhile,
 * so removal leaves a null in place until the next `Run`, and additions go to the end.
 */
#include "engine/trigger/triggers.h"

#include <algorithm>
#include <bit>
#include <span>

namespace {

/// Areas that the listeners of one round switch on make the next round. The limit ends a chain that
/// would go on for ever; what is left of it waits for the next frame.
constexpr int kMaxRounds = 8;

template <class Visit>
void ForEachLayer(uint32_t bits, Visit visit) {
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

std::vector<Ref<Collider>> Triggers::CollidersAt(Vec2 point, LayerMask layers) const {
    std::vector<Ref<Collider>> hits;
    // Reads the list and not the grids, so it sees colliders moved or switched on since the last
    // pass.
    for (Collider* collider : _colliders) {
        if (collider && layers.Contains(collider->GetObject().Layer()) &&
            collider->WorldFigure().Overlaps(Figure::Circle(point, 0)))
            hits.emplace_back(collider);
    }
    return hits;
}

void Triggers::Run() {
    CloseGaps(_colliders);
    CloseGaps(_areas);
    BuildGrids();

    size_t next = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        // `end` is fixed for the round, so areas appended by listeners wait for the next one,
        // where `next` carries on.
        for (const size_t end = _areas.size(); next < end; ++next) {
            if (!_areas[next]) continue;
            FindChanges(*_areas[next]);
            ReportChanges(*_areas[next]);
        }
    }
}

void Triggers::Add(Collider& collider) {
    Enlist(collider, _colliders);
}

void Triggers::Remove(Collider& collider) {
    Delist(collider, _colliders);
    // By index, since a listener may add areas.
    for (size_t i = 0; i < _areas.size(); ++i) {
        if (_areas[i]) ReportExit(*_areas[i], collider);
    }
}

void Triggers::Add(TriggerArea& area) {
    Enlist(area, _areas);
}

void Triggers::Remove(TriggerArea& area) {
    Delist(area, _areas);
    area._inside.clear();
}

template <class Shape>
void Triggers::Enlist(Shape& shape, std::vector<Shape*>& list) {
    shape._ticket = ++_lastTicket;
    shape._place = static_cast<uint32_t>(list.size());
    list.push_back(&shape);
}

template <class Shape>
void Triggers::Delist(Shape& shape, std::vector<Shape*>& list) {
    shape._ticket = 0;
    list[shape._place] = nullptr;
}

template <class Shape>
void Triggers::CloseGaps(std::vector<Shape*>& list) {
    if (std::erase(list, nullptr) == 0) return;
    for (uint32_t place = 0; Shape * shape : list) shape->_place = place++;
}

// Needs the gaps closed, as it follows every pointer. Grids of layers no longer used keep their
// old bodies, which is why `FindChanges` masks with `_usedLayers`.
void Triggers::BuildGrids() {
    ForEachLayer(_usedLayers.bits, [this](int layer) { _grids[layer].Clear(); });
    _usedLayers.bits = 0;
    for (Collider* collider : _colliders) {
        const uint32_t layerBit = LayerMask::Of(collider->GetObject().Layer()).bits;
        _usedLayers.bits |= layerBit;
        _grids[std::countr_zero(layerBit)].Add(*collider, collider->WorldFigure());
    }
    ForEachLayer(_usedLayers.bits, [this](int layer) { _grids[layer].Build(); });
    _lastTicketInGrids = _lastTicket;
    // Each collider is filed in one grid, so this is room enough even if an area finds them all.
    _found.resize(_colliders.size());
}

// Few pairs change from one frame to the next, so marks find the difference and only that is sorted.
void Triggers::FindChanges(const TriggerArea& area) {
    const Figure figure = area.WorldFigure();
    Collider** end = _found.data();
    ForEachLayer(area._layers.bits & _usedLayers.bits,
                 [&](int layer) { end = _grids[layer].Search(figure, end); });

    // Fresh marks need no resetting. With A and B inside and B and C found, C lacks `wasInside`
    // and enters, B gets `isInside`, and A keeps `wasInside` and leaves.
    const uint64_t wasInside = ++_lastMark;
    const uint64_t isInside = ++_lastMark;
    _entering.clear();
    _leaving.clear();
    for (Collider* collider : area._inside) collider->_mark = wasInside;
    for (Collider* collider : std::span(_found.data(), end)) {
        if (collider->_mark != wasInside) _entering.push_back(collider);
        collider->_mark = isInside;
    }
    for (Collider* collider : area._inside) {
        if (collider->_mark != isInside) _leaving.push_back(collider);
    }
    std::ranges::sort(_entering, {}, &Collider::_ticket);
    std::ranges::sort(_leaving, {}, &Collider::_ticket);
}

void Triggers::ReportChanges(TriggerArea& area) {
    const uint64_t ticket = area._ticket;
    for (Collider* collider : _leaving) ReportExit(area, *collider);
    for (Collider* collider : _entering) {
        // A listener switched the area off, and perhaps on again with a new ticket, so these
        // findings no longer count.
        if (area._ticket != ticket) return;
        // Switched off since the grids were built, and perhaps on again in another place.
        if (collider->_ticket == 0 || collider->_ticket > _lastTicketInGrids) continue;
        // Recorded before the event, so that a listener which switches the collider off gets its
        // exit reported.
        area._inside.push_back(collider);
        Guarded(area, [&] { area.OnEnter.Invoke(collider); });
    }
}

// Erasing first keeps an exit from being reported twice, or after the area was switched off and
// forgot its colliders.
void Triggers::ReportExit(TriggerArea& area, Collider& collider) {
    if (std::erase(area._inside, &collider) > 0) Guarded(area, [&] { area.OnExit.Invoke(&collider); });
}
