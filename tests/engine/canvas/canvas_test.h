// What the tests of canvases and of touching them share.
#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "support/game.h"

class CanvasTest : public GameTest {
protected:
    // Children given to Show without an anchor, inset or position are centred here.
    static constexpr Vec2 kMiddle{540, 960};

    /// An overlay called "Screen" with these children.
    Ref<Canvas> Show(const std::string& children) {
        // The children are pasted into a JSON array, so several objects are parted by commas.
        const std::string head = R"({"name": "Screen", "inset": [0, 0, 0, 0],
                                     "components": {"Canvas": {}, "CanvasRaycaster": {}}, "children": [)";
        // A frame passes before the return, so callers can measure right away.
        const Ref<SceneObject> screen = game.SpawnJson(head + children + "]}");
        game.Step();
        return screen->GetComponent<Canvas>();
    }

    Rect RectOf(std::string_view path) const { return ScreenRectOf(game.Find(path).GetRect()); }
};

MATCHER_P(IsAt, point, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), point) < 0.05f;
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    // Corner and size share one tolerance: being off by 0.06 in both fails.
    return glm::distance(arg.Min(), Vec2(x, y)) + glm::distance(arg.Size(), Vec2(width, height)) < 0.1f;
}
