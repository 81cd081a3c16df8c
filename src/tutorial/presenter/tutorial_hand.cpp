/*
 * Places, turns and moves one hand for either a tap or a glide. Both shows wait out their delay,
 * then use `JumpTo` and `Appear`; a glide goes on with one tween per leg. `Hide` cancels the
 * shared source, which breaks the waits by an exception that the shows catch.
 */
#include "tutorial/presenter/tutorial_hand.h"

#include "engine/animation/state_player.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "ui/utils/ui_wait.h"

void TutorialHand::Describe(Fields<TutorialHand>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &TutorialHand::_rTrans);
    fields.Optional("_lstObjCircles", &TutorialHand::_lstObjCircles);
    fields.Required("_animator", &TutorialHand::_animator);
}

void TutorialHand::OnCreate() {
    ManualSingletonMono::OnCreate();
    GetObject().SetActive(false);
}

Task<> TutorialHand::ShowTouch(TouchParam p, float delaySecond) {
    try {
        if (delaySecond > 0) co_await WaitWholeMilliseconds(delaySecond, _cancelSource.Token());
        JumpTo(p);
        Appear(true, p.ShowCircle);
    } catch (const std::exception&) {
        // The step goes on without its hand.
    }
}

Task<> TutorialHand::ShowMove(MoveParam p, float delaySecond) {
    if (p.LstPoints.size() < 2) co_return;
    // Taken once for the whole show. `Hide` puts a new source in place, so a token fetched later
    // would miss the cancellation meant for this loop.
    const CancellationToken token = _cancelSource.Token();
    try {
        if (delaySecond > 0) co_await WaitWholeMilliseconds(delaySecond, token);
        Appear(false, false);
        do {
            JumpTo(p.LstPoints.front());
            // Starts at 1 because the hand is already on the first point. Three points at 0.5 s
            // make two legs, or 1 s a pass.
            for (size_t i = 1; i < p.LstPoints.size(); ++i) {
                // The turn and scale change at once at the start of a leg; only the position
                // glides.
                TurnAs(p.LstPoints[i]);
                Tweens::AnchoredPosition(_rTrans, PositionOf(p.LstPoints[i]), p.DurSecond);
                co_await WaitWholeMilliseconds(p.DurSecond, token);
            }
        } while (p.IsLoop);
    } catch (const std::exception&) {
        // As above. This is also how a loop ends.
    }
}

void TutorialHand::Hide() {
    // The fresh source lets the next show run, since a cancelled one would end its waits.
    std::exchange(_cancelSource, {}).Cancel();
    Tweens::Kill(_rTrans);
    GetObject().SetActive(false);
}

void TutorialHand::Appear(bool isTapping, bool showsCircles) {
    _animator->SetEnabled(isTapping);
    for (const Ref<SceneObject> circle : _lstObjCircles) circle->SetActive(showsCircles);
    GetObject().SetActive(true);
}

void TutorialHand::JumpTo(const MovePoint& point) {
    // A tween still running would pull the hand away from the point it is set on.
    Tweens::Kill(_rTrans);
    TurnAs(point);
    _rTrans->SetAnchoredPosition(PositionOf(point));
}

void TutorialHand::TurnAs(const MovePoint& point) {
    _rTrans->SetLocalEulerAngles({0, 0, point.EulerAngleZ});
    _rTrans->SetLocalScale({point.LocalScale, 0});
}

Vec2 TutorialHand::PositionOf(const MovePoint& point) const {
    return ScreenToLocal(*_rTrans->Parent(), point.ScreenPoint);
}
