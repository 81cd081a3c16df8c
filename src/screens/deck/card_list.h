// Every card that the deck offers, locked or not, in the order in which they unlock.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "gamedata/define/enums.h"

class Image;
class Label;
class ListItemGenerator;
class UIBexToggle;
class UIBuildingIcon;

class UIBuildingListItem : public Component {
public:
    static void Describe(Fields<UIBuildingListItem>& fields);

    /// Hides the cell for `None`.
    void Setup(VelBuildingId id);
    /// Opens the card's details, or says when it unlocks.
    void OnClick();

private:
    Ref<UIBuildingIcon> _icon;
    Ref<Image> _imgSize;  // not read
    Ref<UIBexToggle> _tglLocked;
    Ref<UIBexToggle> _tglUnlocked;
    Ref<Label> _txtStageUnlock;
    Ref<SceneObject> _notiUpgrade;
    Ref<SceneObject> _deployed;
    VelBuildingId _buildingId = VelBuildingId::None;
    int _level = 0;
};

class UIBuildingListPanel : public Component {
public:
    static void Describe(Fields<UIBuildingListPanel>& fields);

    /// Puts the cards in order. Only the first call counts.
    void Init();
    /// Fills a cell for each card.
    void SetupListPlant();
    void Show() { Refresh(); }
    void Refresh();

private:
    Ref<ListItemGenerator> _lstGenBuildingItem;
    Ref<ListItemGenerator> _lstGenMaterial;  // not read
    bool _isInit = false;
    std::vector<VelBuildingId> _lstBuildingShowed;
};
