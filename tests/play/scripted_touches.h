// What the scripted player does alike at home and in battle.
#pragma once

#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "support/game.h"
#include "ui/ui_manager.h"

namespace Scripted {

inline bool IsOpen(std::string_view popup) {
    return static_cast<bool>(UIManager::GetVisiblePopup(popup));
}

/// False, and no time passes, when the object is missing, hidden or covered.
inline bool TryTap(Game& game, std::string_view path) {
    try {
        game.Tap(path);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// For one of many objects of the same name.
inline Vec2 MiddleOf(const Component& widget) {
    return ScreenRectOf(widget.GetObject().GetRect()).Center();
}

}  // namespace Scripted
