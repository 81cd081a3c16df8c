// The first battle's drag guide, a part of the HUD: it leads the hand from the tower card to the field,
// then from the axe card to the forest. The HUD tells it how each drag went.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class Canvas;

class TutDragBuilding : public Component {
public:
    static void Describe(Fields<TutDragBuilding>& fields);

    /// 0 is the tower's lesson and 1 the axe's; from 2 on both are done.
    int CurStepIndex() const { return _curStepIndex; }

    /// A second later shows the lesson that is due by then, or ends the guide.
    Task<> StartTutorial();
    void NextStep();
    /// Hides the hand. The highlight stays, for the finger to aim at.
    void Hide();

    /// Where the battle's camera shows a point of the world, in the pixels of the interface's camera.
    Vec3 GetScreenPos(Vec3 worldPoint) const;
    Vec2 ScreenToLocalPosition(Vec3 screenPoint) const;

    /// Set by the HUD, and cleared by the guide when it ends.
    bool HasTutorial = false;

private:
    /// The hand outlives the HUD, so a battle that is left half-way must take it away.
    void OnDisable() override { Hide(); }

    void ShowLesson(const Transform& card, Vec3 target);

    Ref<Canvas> _canvas;
    Ref<Transform> _highlight;
    Ref<Transform> _posBuilding;
    Ref<Transform> _posAxe;
    // Where the finger is to lift, in the world.
    Vec3 _posBuildingEnd{0};
    Vec3 _posAxeEnd{0};
    std::vector<Ref<SceneObject>> _lstBlockOverlay;
    int _curStepIndex = 0;
};
