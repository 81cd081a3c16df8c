/*
 * Runs a two-lesson guide in which a looping hand shows where to drag each card. `StartTutorial`
 * picks the lesson from `_curStepIndex`, and `NextStep` raises that index and starts again. Card
 * and target are seen by different cameras, so both are brought to the interface's pixels before
 * the hand and the highlight are placed.
 */
#include "tutorial/first_battle/tut_drag_building.h"

#include "battle/flow/battle_manager.h"
#include "combat/camera/camera_follow.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "tutorial/presenter/tutorial_hand.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kLessonDelayMilliseconds = 1000;
constexpr float kHandDelaySeconds = 0.5f;
constexpr float kGlideSeconds = 1.5f;

const Camera& UiCamera() {
    return *UIManager::Instance()->UICamera;
}

}  // namespace

void TutDragBuilding::Describe(Fields<TutDragBuilding>& fields) {
    fields.Base<Component>();
    fields.Required("_canvas", &TutDragBuilding::_canvas);
    fields.Required("_highlight", &TutDragBuilding::_highlight);
    fields.Required("_posBuilding", &TutDragBuilding::_posBuilding);
    fields.Required("_posAxe", &TutDragBuilding::_posAxe);
    fields.Optional("_posBuildingEnd", &TutDragBuilding::_posBuildingEnd);
    fields.Optional("_posAxeEnd", &TutDragBuilding::_posAxeEnd);
    fields.Optional("_lstBlockOverlay", &TutDragBuilding::_lstBlockOverlay);
}

Task<> TutDragBuilding::StartTutorial() {
    co_await WaitMilliseconds(kLessonDelayMilliseconds);
    // The previous hand loops until it is hidden, so it has to go before another lesson shows it.
    Hide();
    if (_curStepIndex == 0) {
        ShowLesson(*_posBuilding, _posBuildingEnd);
    } else if (_curStepIndex == 1) {
        ShowLesson(*_posAxe, _posAxeEnd);
    } else {
        HasTutorial = false;
        GetObject().SetActive(false);
    }
}

void TutDragBuilding::NextStep() {
    // Raised at once but read only after the delay in `StartTutorial`, which is not awaited here.
    ++_curStepIndex;
    StartTutorial();
}

void TutDragBuilding::Hide() {
    // Also reached from `OnDisable`, when the hand may no longer exist.
    if (!TutorialHand::IsInstanceValid()) return;
    if (const auto hand = TutorialHand::Instance()) hand->Hide();
}

Vec3 TutDragBuilding::GetScreenPos(Vec3 worldPoint) const {
    const Ref<Camera> battleCamera = BattleManager::Instance()->GetCameraFollow()->GetCamera();
    // A viewport point runs from 0 to 1 across the view: (0.5, 0.25) on a 1920 by 1080 screen
    // gives (960, 270). The factor 1 keeps the depth.
    return battleCamera->WorldToViewportPoint(worldPoint) * Vec3(UiCamera().ScreenRect().Size(), 1);
}

Vec2 TutDragBuilding::ScreenToLocalPosition(Vec3 screenPoint) const {
    return ScreenToLocal(_canvas->GetTransform(), Vec2(screenPoint));
}

void TutDragBuilding::ShowLesson(const Transform& card, Vec3 target) {
    GetObject().SetActive(true);
    const Vec3 from = UiCamera().WorldToScreenPoint(card.Position());
    const Vec3 to = GetScreenPos(target);
    _highlight->SetLocalPosition({ScreenToLocalPosition(to), 0});
    _highlight->GetObject().SetActive(true);
    // The hand appears half a second after the highlight, and `true` makes it loop until `Hide`.
    TutorialHand::Instance()->ShowMove({{{Vec2(from)}, {Vec2(to)}}, kGlideSeconds, true}, kHandDelaySeconds);
}
