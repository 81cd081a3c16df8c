// Shows where the enemies will walk, as a line of arrows that slide forward and fade.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

class SpriteRenderer;

namespace TD {

class PathArrow : public Component {
public:
    static void Describe(Fields<PathArrow>& fields);

    /// Puts the arrow on `start`, pointing at `end`.
    void Init(Vec3 start, Vec3 end);

private:
    static constexpr Vec3 kOutOfSight{-999, -999, 0};

    void OnUpdate(float dt) override;

    Ref<SpriteRenderer> _renderer;
    float _tweenDistance = 0.5f;
    float _tweenDuration = 2;  // seconds
    Vec3 _start = kOutOfSight;
    Vec3 _end = kOutOfSight;
    float _timer = 0;
};

/// Every drawing replaces the one before. Points are in the world.
class PathDrawer : public Component {
public:
    static void Describe(Fields<PathDrawer>& fields);

    /// An arrow from each point to the next.
    void DrawPath(const std::vector<Ref<Transform>>& lstPath);
    void DrawPath(const std::vector<Vec3>& lstPosition);
    /// A point that several paths share gets one arrow, which points the way of the first of them.
    void DrawBranchedPath(const std::vector<std::vector<Vec3>>& lstPath);
    void ClearPath();

    /// In the order made.
    std::vector<Ref<PathArrow>> arrows;

private:
    void AddArrow(Vec3 start, Vec3 end);

    Ref<PathArrow> _arrowPrefab;
};

}  // namespace TD
