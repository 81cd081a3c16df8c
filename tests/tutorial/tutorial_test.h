// The fixture of the tutorial's tests: the shipped manager and presenters over the interface root.
#pragma once

#include "tutorial/components.h"
#include "tutorial/step/tutorial_manager.h"
#include "tutorial/step/tutorial_step.h"
#include "ui/ui_test.h"

class TutorialTest : public UiTest {
protected:
    TutorialTest() {
        RegisterTutorialComponents();
        game.Spawn("tutorial/root");
        game.Step();
    }

    /// A step with these components, of which `effects` lists the effects. Its children are the markers
    /// "Left" and "Right", a label "Text" in a canvas group, and a "Button".
    Ref<TutorialStep> AddStep(std::string_view id, std::string_view next = "", std::string_view effects = "",
                              std::string_view components = "") {
        const Ref<SceneObject> canvas = SpawnOnCanvas(fmt::format(
            R"({{"name": "{0}", "components": {{
                "BexToggleGroup": {{}},
                "TutorialStep": {{"_step": "{0}", "_nextStep": "{1}", "_bexToggle": "Root", "_listSettings": [{2}]}}
                {3}{4}}},
            "children": [
                {{"name": "Root", "active": false, "components": {{"BexToggle": {{"group": ".."}}}}}},
                {{"name": "Left", "position": [-300, 100], "rotation": 30, "scale": [-1, 1]}},
                {{"name": "Right", "position": [300, -100]}},
                {{"name": "Text", "components": {{"CanvasGroup": {{}}, "CanvasText": {{"Text": "0123456789"}}}}}},
                {{"name": "Button", "position": [0, 500], "components": {{"Image": {{}}, "Button": {{}}}}}}]}})",
            id, next, effects, components.empty() ? "" : ",", components));
        return canvas->GetComponentInChildren<TutorialStep>();
    }

    /// Starts a step "A" whose one effect is of that class and has those fields.
    Ref<TutorialStep> PlayEffect(std::string_view effect, std::string_view fields) {
        const Ref<TutorialStep> step = AddStep("A", "", fmt::format(R"(".:{}")", effect),
                                               fmt::format(R"("{}": {{{}}})", effect, fields));
        manager().Play("A");
        return step;
    }

    /// How long the step takes to reach that state.
    float SecondsUntil(Ref<TutorialStep> step, TutorialStepState state) {
        int frames = 0;
        game.RunUntil([&] { return step->State() == state || (++frames, false); });
        return static_cast<float>(frames) * Game::kFrame;
    }

    bool IsOn(std::string_view path) const { return game.Find(path).IsActiveInHierarchy(); }
    void ExpectAt(std::string_view path, Vec2 point) const {
        EXPECT_LT(glm::distance(game.PointOf(path), point), 1) << path;
    }

    static TutorialManager& manager() { return *TutorialManager::Instance(); }
};
