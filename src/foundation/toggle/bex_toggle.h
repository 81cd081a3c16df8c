// Alternative looks of one place, of which at most one is shown.
#pragma once

#include "engine/core/scene_object.h"

class BexToggle;

/// How a toggle appears and vanishes. This one switches its own object.
class BexToggleEffect : public Component {
public:
    virtual void Visable() { GetObject().SetActive(true); }
    virtual void Disable() { GetObject().SetActive(false); }
};

/// Members name their group; the group knows only the one shown last.
class BexToggleGroup : public Component {
public:
    Ref<BexToggle> Current() const { return _current; }

    /// Hides the current member, even if it is `toggle`, and then shows `toggle`.
    void ChangeTab(Ref<BexToggle> toggle);
    void HideTab(Ref<BexToggle> toggle);

private:
    Ref<BexToggle> _current;
};

/// The first active member of a group to be created is shown; later ones switch themselves off.
class BexToggle : public Component {
public:
    static void Describe(Fields<BexToggle>& fields);

    /// The switch of the toggle's own object, which an effect may leave alone.
    bool Visible() const { return GetObject().IsActive(); }
    /// Through the effect if there is one. The group is not told.
    void SetVisible(bool visible);

    virtual void Show();
    virtual void Hide();

protected:
    void OnCreate() override;
    Ref<BexToggleGroup> Group() const { return _group; }

private:
    Ref<BexToggleGroup> _group;
    Ref<BexToggleEffect> _effect;
};
