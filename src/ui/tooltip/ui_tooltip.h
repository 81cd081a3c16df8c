// One small bubble at a time beside a point of the screen, over an overlay that closes it.
#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "foundation/singleton/singleton.h"
#include "ui/tooltip/ui_tooltip_content.h"

class BexToggle;
class Canvas;
class UITooltipPosition;

class UITooltip : public ManualSingletonMono<UITooltip> {
public:
    /// In the order of the template's list of placements.
    enum class Position {
        TopLeft,
        Top,
        TopRight,
        BotLeft,
        Bot,
        BotRight,
        LeftTop,
        Left,
        LeftBot,
        RightTop,
        Right,
        RightBot
    };

    struct PosSetting {
        Vec2 ScreenPoint{0};
        bool EnableBg = true;
        /// Of the content.
        Vec2 Size{0};
    };

    static void Describe(Fields<UITooltip>& fields);

    /// From `Show` until the bubble starts to close.
    bool IsActive() const { return _isActive; }

    /// Replaces an open bubble at once. An unknown kind of content is logged and leaves the bubble empty.
    void Show(Position pos, const PosSetting& setting, const std::string& contentType,
              const std::any& message);
    void OnBtnOverlayClick();
    /// Made on first use and then kept. Null for a kind that the database lacks.
    Ref<UITooltipContent> GetContent(const std::string& name);

private:
    void OnCreate() override;

    std::vector<Ref<UITooltipPosition>> _lstPos;
    Ref<SceneObject> _objOverlay;
    Ref<UITooltipDatabase> _database;
    Ref<UITooltipPosition> _curPosition;
    Ref<UITooltipContent> _curContent;
    std::map<std::string, Ref<UITooltipContent>> _dctContent;
    bool _isActive = false;
};

/// The frame of one placement. It is anchored at its parent's pivot, and all share one toggle group.
class UITooltipPosition : public Component {
public:
    static void Describe(Fields<UITooltipPosition>& fields);

    void Show(const UITooltip::PosSetting& setting);
    /// Shrinks from the scale that it has, and then switches off.
    void Hide();
    /// The content fills the frame's room for it.
    void AttachContent(UITooltipContent& content);

private:
    void OnDisable() override { _tweener.Kill(); }

    Ref<Canvas> _canvas;
    Ref<BexToggle> _bexToggle;
    Ref<RectTransform> _rTrans;
    Ref<RectTransform> _rTransContent;
    Ref<SceneObject> _objBackground;
    float _fromScale = 0.3f;
    float _toScale = 1;
    float _duration = 0.5f;
    Tween _tweener;
};
