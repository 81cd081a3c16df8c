// The pointing hand, which taps a point of the screen or glides along several.
#pragma once

#include <vector>

#include "engine/task/waits.h"
#include "foundation/singleton/singleton.h"

class StatePlayer;

/// Only `Hide` ends a show, so hide the hand before showing it anew. A show that is cut short, or
/// fails, still ends normally.
class TutorialHand : public ManualSingletonMono<TutorialHand> {
public:
    struct MovePoint {
        Vec2 ScreenPoint{0};
        float EulerAngleZ = 0;
        Vec2 LocalScale{1};
    };

    struct TouchParam : MovePoint {
        bool ShowCircle = false;
    };

    struct MoveParam {
        std::vector<MovePoint> LstPoints;
        /// For each leg.
        float DurSecond = 0.5f;
        bool IsLoop = true;
    };

    static void Describe(Fields<TutorialHand>& fields);

    /// Ends when the hand is placed; it goes on tapping.
    Task<> ShowTouch(TouchParam p, float delaySecond = 0);
    /// Ends at the last point, where the hand stays. A loop jumps back from there to the first, and ends
    /// only with `Hide`. Fewer than two points show nothing.
    Task<> ShowMove(MoveParam p, float delaySecond = 0);
    void Hide();

protected:
    void OnCreate() override;

private:
    void Appear(bool isTapping, bool showsCircles);
    void JumpTo(const MovePoint& point);
    void TurnAs(const MovePoint& point);
    Vec2 PositionOf(const MovePoint& point) const;

    Ref<RectTransform> _rTrans;
    std::vector<Ref<SceneObject>> _lstObjCircles;
    Ref<StatePlayer> _animator;
    CancellationSource _cancelSource;
};
