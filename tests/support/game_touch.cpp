// The part of the harness that looks at the screen and touches it as a player does.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_node.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/layout.h"
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "support/game.h"

namespace {

using Kind = PointerInput::Kind;
/// Why not, or nothing.
using Obstacle = std::optional<std::string>;

bool IsOnCanvas(const SceneObject& object) {
    return object.GetTransform().AsRect() && Canvas::Of(object.GetTransform());
}

// Reads the rectangle as it stands, so callers update the layout first. An object off any canvas
// is projected by the main camera instead.
Vec2 ScreenPointOf(const SceneObject& object) {
    if (IsOnCanvas(object)) return ScreenRectOf(object.GetRect()).Center();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error(object.Path() + " is on no canvas, and there is no main camera");
    return camera->WorldToScreenPoint(object.GetTransform().Position());
}

// Walks from the object to its root and returns the first reason met. For an object on no canvas
// there is no rectangle, and only the active state of it and its ancestors is tested.
Obstacle WhyHidden(Ref<SceneObject> object) {
    if (!object) return "there is no such object";
    UpdateLayoutNow();
    const std::optional<Rect> rect =
        IsOnCanvas(*object) ? std::optional(ScreenRectOf(object->GetRect())) : std::nullopt;
    bool canBeClipped = true;
    for (Ref<Transform> at = object->GetTransform(); at; at = at->Parent()) {
        const CanvasNode node(*at);
        const std::string path = node.object.Path();
        if (!node.object.IsActive()) return path + " is switched off";
        if (!rect) continue;
        if (node.canvas && !node.canvas->IsEnabled()) return "the canvas of " + path + " is switched off";
        if (node.group && node.group->Alpha() <= 0) return path + " is faded out";
        if (at->LocalScale().x == 0 || at->LocalScale().y == 0) return path + " is scaled to nothing";
        if (canBeClipped && node.ClipsToRect() && !rect->Overlaps(ScreenRectOf(*node.rect)))
            return "it is clipped by " + path;
        // Past a node that sorts itself, clipping by anything further up no longer counts. The
        // flag changes after the clip test, so that node's own clipping still does.
        canBeClipped &= !node.SortsItself();
    }
    if (rect && !rect->Overlaps(Rect::Between(Vec2(0), Screen::Size()))) return "it is off the screen";
    return std::nullopt;
}

/// The object at or above `object` that a touch on it goes to.
Ref<Transform> ReceiverOf(const SceneObject& object) {
    // Ends up empty when neither the object nor anything above it handles touches.
    Ref<Transform> at = object.GetTransform();
    while (at && !PointerRouter::HasHandler(at->GetObject())) at = at->Parent();
    return at;
}

// The hidden check has to come first: it also catches an empty reference, which the lines after it
// dereference.
Obstacle WhyUntouchable(Ref<SceneObject> object) {
    if (const Obstacle hidden = WhyHidden(object)) return hidden;
    if (PointerQueue::Get().IsBlocked()) return "input is blocked";

    const std::vector<Ref<SceneObject>> hits = RaycastInterface(ScreenPointOf(*object));
    if (IsOnCanvas(*object)) {
        if (!BranchState::At(&object->GetTransform()).TakesFingers())
            return "its raycaster or a canvas group lets fingers through";
        if (hits.empty()) return "nothing in its middle can be touched";
        // When a label is asked for and the ray meets the button's image above it, both lead to
        // the same receiver and the touch counts. The receiver must exist, or two objects without
        // any handler would compare as equal.
        const Ref<Transform> receiver = ReceiverOf(*object);
        // A hit on the object itself or on something inside it is enough.
        if (hits.front()->GetTransform().IsWithin(object->GetTransform())) return std::nullopt;
        // A button's label stands for the button.
        if (receiver && receiver == ReceiverOf(*hits.front()) &&
            object->GetTransform().IsWithin(hits.front()->GetTransform()))
            return std::nullopt;
    }
    // For an object on a canvas the list cannot be empty here, so it is reported as covered. Any
    // other object is free only if no interface element lies over its point.
    return hits.empty() ? Obstacle() : "it is covered by " + hits.front()->Path();
}

// Looks the path up anew before each frame, so the object may appear or be replaced during the
// wait. The error names the obstacle that was last in the way.
void RunUntilClear(Game& game, std::string_view path, float limit, Obstacle (*whyNot)(Ref<SceneObject>)) {
    const double end = Time::RealNow() + limit;
    while (const Obstacle obstacle = whyNot(game.TryFind(path))) {
        if (Time::RealNow() > end) {
            throw std::runtime_error(
                fmt::format("still waiting for \"{}\" after {} s: {}", path, limit, *obstacle));
        }
        game.Step();
    }
}

}  // namespace

Vec2 Game::PointOf(std::string_view path) const {
    // The point is computed from rectangles, which could be out of date after a change made since
    // the last frame.
    UpdateLayoutNow();
    return ScreenPointOf(Find(path));
}

bool Game::IsShown(std::string_view path) const {
    return !WhyHidden(TryFind(path));
}

void Game::RunUntilShown(std::string_view path, float limit) {
    RunUntilClear(*this, path, limit, WhyHidden);
}

void Game::RunUntilTouchable(std::string_view path, float limit) {
    RunUntilClear(*this, path, limit, WhyUntouchable);
}

Vec2 Game::Reach(std::string_view path) const {
    if (const Obstacle obstacle = WhyUntouchable(TryFind(path))) {
        throw std::runtime_error(fmt::format("cannot touch \"{}\": {}", path, *obstacle));
    }
    return PointOf(path);
}

// With 0 seconds the middle call steps no frame, so a tap is one frame down and one frame up.
void Game::Hold(Vec2 point, float seconds) {
    FingerDown(point);
    Run(seconds);
    FingerUp();
}

void Game::Drag(Vec2 from, Vec2 to, float seconds) {
    // 0.25 s gives 15 moves of one frame each: 14 on the way and the last exactly at the target.
    // The minimum of 2 keeps one point in between, however short the drag.
    const int moves = std::max(2, TruncateToInt(std::round(seconds / kFrame)));
    FingerDown(from);
    for (int move = 1; move < moves; ++move)
        FingerMove(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    FingerMove(to);
    FingerUp();
}

void Game::FingerDown(Vec2 point, int finger) {
    Send({Kind::Down, finger, point});
}

void Game::FingerMove(Vec2 point, int finger) {
    Send({Kind::Move, finger, point});
}

void Game::FingerUp(int finger) {
    // The lookup throws for a finger that has sent nothing yet.
    Send({Kind::Up, finger, _fingers.at(finger)});
}

void Game::FingerCancel(int finger) {
    Send({Kind::Cancel, finger, _fingers.at(finger)});
}

void Game::Send(const PointerInput& input) {
    // Remembered for each kind of input, since lifting and cancelling take their position from
    // here.
    _fingers[input.finger] = input.position;
    PointerQueue::Get().Push(input);
    Step();
}
