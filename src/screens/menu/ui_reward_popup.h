// A scrolling list of rewards, a few to a row. No popup name leads to it; its template is "menu/reward".
#pragma once

#include <vector>

#include "gamedata/rules/items.h"
#include "ui/popup/ui_popup.h"

class GridLayout;
class RecyclingList;
class UIRewardRow;
class UIWenItem;

class UIRewardPopup : public UIPopup {
public:
    struct Param {
        std::string Title;  // neither of these is shown
        std::string Des;
        std::vector<VelItemInfo> LstInfos;
    };

    static void Describe(Fields<UIRewardPopup>& fields);

    /// Connects the list. Only the first call counts.
    void Init();
    /// The filled row, or null when there is no such row.
    Ref<SceneObject> GetItemByIndex(RecyclingList& list, int rowIndex);
    /// Null when out of range. Good until the next show.
    const VelItemInfo* GetInfoByIndex(int index) const;
    int TotalInfoCount() const { return static_cast<int>(_param.LstInfos.size()); }

private:
    void OnShowing() override;

    Ref<RecyclingList> _scroll;
    Ref<UIRewardRow> _rowTemplate;
    SFXName _sfxShow = SFXName::sfx_reward;
    bool _isInit = false;
    Param _param;
    int _rowCount = 0;
};

class UIRewardRow : public Component {
public:
    static void Describe(Fields<UIRewardRow>& fields);

    /// Cells past the last entry hide. Only a list that fits one row is centred.
    void Setup(int rowIndex);
    int ItemCount() const { return static_cast<int>(_lstItems.size()); }

private:
    Ref<UIRewardPopup> _uiPopup;
    std::vector<Ref<UIWenItem>> _lstItems;
    Ref<GridLayout> _gridLayoutGroup;
};
