// Finds the way for a round walker among circles and boxes.
//
// A shortest way bends only at the corners of the obstacles, grown by the walker's radius, so it is an
// A* search over the corners that can see each other. Meant for tens of obstacles.
#pragma once

#include <utility>
#include <vector>

#include "engine/trigger/figure.h"

class RouteFinder {
public:
    RouteFinder(std::vector<Figure> obstacles, float walkerRadius)
        : _obstacles(std::move(obstacles)), _radius(walkerRadius) {}

    /// The points to walk to in turn. Where the goal is blocked or walled in, the route ends against
    /// what is in the way. A walker that starts inside an obstacle walks out of it.
    std::vector<Vec2> Find(Vec2 start, Vec2 goal) const;

    /// Whether the walker can go straight from one point to the other. Obstacles that hold `from`
    /// do not count, and those that it only brushes there stop only its centre.
    bool IsClear(Vec2 from, Vec2 to) const { return IsClear(from, to, false); }

private:
    /// With `isLastLeg` the same goes for the obstacles at `to`.
    bool IsClear(Vec2 from, Vec2 to, bool isLastLeg) const;
    std::vector<Vec2> FreeCorners() const;
    Vec2 FarthestTowards(Vec2 from, Vec2 to) const;

    std::vector<Figure> _obstacles;
    float _radius;
};
