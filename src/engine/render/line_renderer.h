// Lines in the world: one through given points, and one that an object leaves behind as it moves.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"

struct StrokePoint;

/// A line whose width and colour run from a start to an end value. Widths are world units, whatever the
/// object's scale.
class StrokeRenderer : public Renderer {
public:
    static void Describe(Fields<StrokeRenderer>& fields);

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float factor) { _widthMultiplier = factor; }

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    void SetColor(Color color) { _startColor = _endColor = color; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

protected:
    /// Appends the line's points, made with `PointAt`.
    virtual void Trace(std::vector<StrokePoint>& points) const = 0;
    virtual bool IsClosed() const { return false; }
    /// `along` runs from 0 at the start to 1 at the end.
    StrokePoint PointAt(Vec2 worldPosition, float along) const;

private:
    const std::vector<StrokePoint>& Points() const;

    float _startWidth = 1;
    float _endWidth = 1;
    float _widthMultiplier = 1;
    Color _startColor;
    Color _endColor;
    BlendMode _blend = BlendMode::Normal;
};

class LineRenderer : public StrokeRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// New points are at the origin. A negative count is none.
    void SetPositionCount(int count) { _positions.resize(count > 0 ? count : 0, Vec3(0)); }
    void SetPosition(int index, Vec3 position) { _positions.at(index) = position; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Otherwise the positions are in the object's own space.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool use) { _useWorldSpace = use; }

private:
    void Trace(std::vector<StrokePoint>& points) const override;
    bool IsClosed() const override { return _loop; }

    std::vector<Vec3> _positions;
    bool _loop = false;
    bool _useWorldSpace = true;
};

/// It starts at the object and ends where that was `Time` seconds ago. Switching it off clears it.
class TrailRenderer : public StrokeRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    /// Forgets the way so far, as after a jump.
    void Clear() { _marks.clear(); }
    int PositionCount() const { return static_cast<int>(_marks.size()); }

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    void OnDisable() override { Clear(); }
    void OnLateUpdate(float dt) override;
    void Trace(std::vector<StrokePoint>& points) const override;

    float _time = 0.25f;
    float _minVertexDistance = 0.1f;
    std::deque<Mark> _marks;  // newest first
};
