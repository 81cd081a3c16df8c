// Tabs made of buttons. The current tab of a group is the one whose button cannot be clicked.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "foundation/layout/list_item_generator.h"

class Button;
class UIBexTab;

/// The two looks of a tab.
class UIBexTabBaseEffect : public Component {
public:
    /// The normal look, of a tab that can be clicked.
    virtual void Enable() {}
    /// The selected look.
    virtual void Disable() {}
    void Play(bool enable) { enable ? Enable() : Disable(); }
};

class UIBexTabGroup : public Component {
public:
    Ref<UIBexTab> Current() const { return _current; }
    /// Touches only the tab it leaves and the one it selects, so a template gives the normal look.
    void ChangeTab(Ref<UIBexTab> tab);

private:
    Ref<UIBexTab> _current;
};

/// Give its button the feedback `None`, or the current tab is drawn gray.
class UIBexTab : public Component, public IListItemTemplate {
public:
    static void Describe(Fields<UIBexTab>& fields);

    /// Selects this tab in its group.
    void OnBaseClick();

    bool Interaction() const;
    /// Also sets the look. Does nothing before the tab knows its button.
    void SetInteraction(bool interaction);
    bool IsCurrentTab() const { return GetButton() && !Interaction(); }

    void PrepareForCopy() override { SetInteraction(true); }

protected:
    void OnCreate() override;

private:
    Ref<Button> GetButton() const;
    void FindButton(bool listen);

    Ref<UIBexTabGroup> _group;
    Ref<UIBexTabBaseEffect> _effect;
    bool _isDefault = false;
    bool _autoAddListener = true;
    /// A button that the template names is also wired by the template.
    Ref<Button> _btn;
    /// Apart from `_btn`, so that the copy of a live tab finds and wires its own.
    Ref<Button> _foundBtn;
};

class UIBexTabController : public Component {
public:
    static void Describe(Fields<UIBexTabController>& fields);

    void RegisterTab(Ref<UIBexTab> tab);
    void ShowTab(int index);

private:
    std::vector<Ref<UIBexTab>> _lstTabs;
};
