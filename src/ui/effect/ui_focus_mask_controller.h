// The tutorial's spotlight: a dark layer with a hole that closes in on a point of the screen.
#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/task/waits.h"
#include "foundation/singleton/singleton.h"

class BexToggle;

/// An image that is drawn, and stops fingers, everywhere but over the graphics of its first child.
class CutoutMaskUI : public Image {
protected:
    void OnCreate() override;
};

/// A new request cancels the one under way, whose task then ends normally, as it does after an error.
class UIFocusMaskController : public ManualSingletonMono<UIFocusMaskController> {
public:
    NAMED_MEMBER_ENUM(Shape, Circle, Rectangle);

    struct Param {
        Vec2 ScreenPoint{0};
        /// At 1 the hole is 256 pixels across.
        Vec2 Scale{1};
        UIFocusMaskController::Shape Shape = UIFocusMaskController::Shape::Circle;
    };

    static void Describe(Fields<UIFocusMaskController>& fields);

    Task<> Show(Param p, float delaySecond = 0);
    /// Widens the hole beyond the screen.
    Task<> Hide();

protected:
    void OnCreate() override;

private:
    CancellationToken Restart();
    /// A released mask shows nothing, but drawing it would still cost two off-screen passes a frame.
    void SwitchVeil(bool on);
    FrameWait ScaleHole(Vec2 scale, CancellationToken token);

    Ref<RectTransform> _rTrans;
    std::vector<Ref<BexToggle>> _lstShapeToggles;  // by `Shape`
    float _durSecond = 0;
    CancellationSource _cancelSource;
};
