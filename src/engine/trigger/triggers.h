// The system that finds, once a frame, which colliders are in which areas; trigger_area.h gives the rules.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/trigger/collider_grid.h"
#include "engine/trigger/trigger_area.h"

class Triggers : public System {
public:
    static constexpr Phase kPhase = Phase::Triggers;

    static Triggers& Get() { return Runtime::Use<Triggers>(); }

    /// The live colliders on `layers` that hold a point of the world right now, in the order they
    /// were switched on.
    std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers = {}) const;

private:
    friend class Collider;
    friend class TriggerArea;

    void Run() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(TriggerArea& area);
    void Remove(TriggerArea& area);

    template <class Shape>
    void Enlist(Shape& shape, std::vector<Shape*>& list);
    template <class Shape>
    static void Delist(Shape& shape, std::vector<Shape*>& list);
    template <class Shape>
    static void CloseGaps(std::vector<Shape*>& list);

    void BuildGrids();
    void FindChanges(const TriggerArea& area);
    void ReportChanges(TriggerArea& area);
    static void ReportExit(TriggerArea& area, Collider& collider);

    // In the order switched on. One that goes off leaves a null, and the next pass closes the gaps.
    std::vector<Collider*> _colliders;
    std::vector<TriggerArea*> _areas;
    uint64_t _lastTicket = 0;

    // Good for one pass. A grid a layer, so that an area never looks at what it cannot sense.
    std::array<ColliderGrid, 32> _grids;
    LayerMask _usedLayers{0};
    uint64_t _lastTicketInGrids = 0;
    uint64_t _lastMark = 0;
    std::vector<Collider*> _found;
    std::vector<Collider*> _entering;
    std::vector<Collider*> _leaving;
};
