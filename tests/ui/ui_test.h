// The fixture of the interface framework's tests: the shipped interface root, with sound.
#pragma once

#include "engine/canvas/canvas_text.h"
#include "foundation/foundation_test.h"
#include "ui/components.h"
#include "ui/ui_manager.h"

class UiTest : public FoundationTest {
protected:
    UiTest() {
        RegisterUiComponents();
        game.Spawn("ui_test/services");
    }

    /// Puts the objects, written as a template's children, on a canvas of their own.
    Ref<SceneObject> SpawnOnCanvas(std::string_view children) {
        const Ref<SceneObject> canvas = game.SpawnJson(
            fmt::format(R"({{"name": "Stage", "base": "ui/canvas", "children": [{}]}})", children));
        game.Step();
        return canvas;
    }

    std::string TextOf(std::string_view path) { return game.Find<CanvasText>(path)->Text(); }

    /// A callback that adds `text` to `notes`.
    auto Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    Object listener;
};
