/*
 * Finds the shortest walk from a start to a goal past circles and boxes. `Find` makes nodes of the
 * start and of the corners where the walker fits, then settles them in order of the distance
 * walked plus the straight line left. `IsClear` decides which points can see each other. When no
 * node sees the goal, the route leads to where a straight walk gets nearest to it.
 */
#include "engine/navigation/route_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/circle.h"

namespace {

/// Kept between a passing walker and an obstacle, since touching counts as blocked.
constexpr float kClearance = 0.01f;
constexpr int kCircleCorners = 8;
constexpr int kBisections = 16;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

struct Node {
    Vec2 point;
    float walked = kUnreached;
    // Points into the vector of nodes, which therefore must not grow once the search has begun.
    const Node* previous = nullptr;
    bool isSettled = false;
};

void AddCorners(const Figure& obstacle, float margin, std::vector<Vec2>& corners) {
    if (!obstacle.isBox) {
        // The corners lie further out than the grown circle, so that the straight edges between
        // them do not cut into it: a reach of 1.26 becomes 1.26 / 0.924 = 1.364.
        const float reach = (obstacle.radius + margin) / std::cos(kPi / kCircleCorners);
        for (int i = 0; i < kCircleCorners; ++i)
            corners.push_back(obstacle.center + OnUnitCircle(i, kCircleCorners) * reach);
        return;
    }
    const Vec2 x = obstacle.halfX + Normalized(obstacle.halfX) * margin;
    const Vec2 y = obstacle.halfY + Normalized(obstacle.halfY) * margin;
    for (const Vec2 offset : {x + y, y - x, -x - y, x - y}) corners.push_back(obstacle.center + offset);
}

/// Of the nodes that have been reached and whose `isSettled` is as given; null when there is none.
template <class Cost>
Node* Cheapest(std::vector<Node>& nodes, bool isSettled, Cost cost) {
    Node* best = nullptr;
    for (Node& node : nodes) {
        if (node.walked == kUnreached || node.isSettled != isSettled) continue;
        if (!best || cost(node) < cost(*best)) best = &node;
    }
    return best;
}

}  // namespace

std::vector<Vec2> RouteFinder::Find(Vec2 start, Vec2 goal) const {
    std::vector<Node> nodes{{start, 0}};
    for (const Vec2 corner : FreeCorners()) nodes.push_back({corner});
    const auto remaining = [&](const Node& node) { return glm::distance(node.point, goal); };
    const auto total = [&](const Node& node) { return node.walked + remaining(node); };

    const Node* last = nullptr;
    while (Node* node = Cheapest(nodes, false, total)) {
        node->isSettled = true;
        // The node's total is now a real length, while those of the other open nodes are at best
        // straight-line estimates and no smaller, so the search can stop.
        if (IsClear(node->point, goal, true)) {
            last = node;
            break;
        }
        for (Node& next : nodes) {
            const float walked = node->walked + glm::distance(node->point, next.point);
            if (!next.isSettled && walked < next.walked && IsClear(node->point, next.point))
                next = {next.point, walked, node};
        }
    }
    if (!last) {
        // Never null, because the start is settled first.
        last = Cheapest(nodes, true, [&](const Node& node) {
            return glm::distance(FarthestTowards(node.point, goal), goal);
        });
    }

    // The last leg may lead to a goal inside or against an obstacle, so it is cut short here if
    // need be.
    std::vector<Vec2> route{FarthestTowards(last->point, goal)};
    // The start has no `previous` and is left out, as the walker already stands there.
    for (; last->previous; last = last->previous) route.push_back(last->point);
    std::ranges::reverse(route);
    return route;
}

bool RouteFinder::IsClear(Vec2 from, Vec2 to, bool isLastLeg) const {
    const Vec2 half = (to - from) / 2.f;
    const Vec2 side = Normalized(Vec2(-half.y, half.x));
    const Figure line = Figure::Box(from + half, half, Vec2(0));
    // As wide as the walker; the circle at `to` in the test below adds its round front.
    const Figure lane = Figure::Box(from + half, half, side * _radius);
    return std::ranges::none_of(_obstacles, [&](const Figure& obstacle) {
        if (!obstacle.Overlaps(lane) && !obstacle.Overlaps(Figure::Circle(to, _radius))) return false;
        const auto isAtAnEnd = [&](float reach) {
            return obstacle.Overlaps(Figure::Circle(from, reach)) ||
                   (isLastLeg && obstacle.Overlaps(Figure::Circle(to, reach)));
        };
        // A walker of radius 0.25 that starts 0.1 from a wall may walk along it, since the wall
        // misses the centre line, but not through it.
        return !isAtAnEnd(0) && (!isAtAnEnd(_radius) || obstacle.Overlaps(line));
    });
}

std::vector<Vec2> RouteFinder::FreeCorners() const {
    std::vector<Vec2> corners;
    for (const Figure& obstacle : _obstacles) AddCorners(obstacle, _radius + kClearance, corners);
    // Drops the corners where another obstacle leaves the walker no room.
    std::erase_if(corners, [&](Vec2 corner) {
        return std::ranges::any_of(_obstacles, [&](const Figure& obstacle) {
            return obstacle.Overlaps(Figure::Circle(corner, _radius));
        });
    });
    return corners;
}

Vec2 RouteFinder::FarthestTowards(Vec2 from, Vec2 to) const {
    if (IsClear(from, to)) return to;
    // Stays at `from` or at a point that tested clear, while `to` closes in from the blocked side.
    // Sixteen halvings bring 100 units down to about 0.0015.
    Vec2 reached = from;
    for (int i = 0; i < kBisections; ++i) {
        const Vec2 middle = (reached + to) / 2.f;
        (IsClear(from, middle) ? reached : to) = middle;
    }
    // Short of the obstacle, so that the next route does not start against it and creep further in.
    return MoveTowards(reached, from, kClearance);
}
