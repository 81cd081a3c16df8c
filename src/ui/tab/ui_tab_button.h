// Tabs that need no button: a click selects one, raises its events and plays a sound.
#pragma once

#include <string>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite.h"

class CanvasText;
class Image;
class UITabButton;

/// The two looks of the tab on its object. Targets that are not set are skipped.
class UITabEffect : public Component {
public:
    static void Describe(Fields<UITabEffect>& fields);

    void Play(bool selected);

private:
    Ref<Image> _img;
    Color _normalImgColor = kBlack;
    Color _selectedImgColor = kBlack;
    Ref<CanvasText> _text;
    Color _normalTextColor = kBlack;
    Color _selectedTextColor = kBlack;
    Ref<RectTransform> _moveObj;
    Vec2 _normalPos{0};
    Vec2 _selectedPos{0};
    Ref<Transform> _scaleObj;
    Vec3 _normalScale{1};
    Vec3 _selectedScale{1};
    Ref<Image> _imgSpr;
    SpritePtr _normalSprite;
    SpritePtr _selectedSprite;
};

class UITabGroup : public Component {
public:
    Ref<UITabButton> Current() const { return _current; }

    void Subcribe(Ref<UITabButton> tab) { _listTabs.push_back(tab); }
    /// Deselects the current tab first, even if it is `tab`.
    void ChangeTab(Ref<UITabButton> tab, bool triggerEvent);

private:
    std::vector<Ref<UITabButton>> _listTabs;
    Ref<UITabButton> _current;
};

class UITabButton : public Component, public PressHandler {
public:
    static void Describe(Fields<UITabButton>& fields);

    bool IsSelected() const { return _isSelected; }
    /// Selects the tab without events or sound.
    void ActiveMe();

    // For the group.
    void Select(bool triggerEvent) { Become(true, triggerEvent); }
    void Deselect(bool triggerEvent) { Become(false, triggerEvent); }

    Event<> onTabSelected;
    Event<> onTabDeselected;

protected:
    void HandleClick(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void Become(bool selected, bool triggerEvent);

    Ref<UITabGroup> _group;
    bool _isDefault = false;
    std::string _soundSelected = "Tap";
    bool _isSelected = false;
};
