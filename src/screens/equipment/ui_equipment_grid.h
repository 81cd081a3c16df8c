// A scrolling grid of equipment, of which only the rows in sight exist: the body of the inventory and of
// the merge screen's candidates.
#pragma once

#include "engine/core/scene_object.h"
#include "gamedata/rules/items.h"

class RecyclingList;
class UIEquipmentGrid;

class UIEquipmentCell : public Component {
public:
    virtual void Setup(const EquipItemPtr& info) = 0;
};

class UIEquipmentGridRow : public Component {
public:
    static void Describe(Fields<UIEquipmentGridRow>& fields);

    /// Cells beyond the last item hide.
    void Setup(int rowIndex);
    int ItemCount() const { return static_cast<int>(_lstItems.size()); }

private:
    Ref<UIEquipmentGrid> _uiPanel;
    std::vector<Ref<UIEquipmentCell>> _lstItems;
};

class UIEquipmentGrid : public Component {
public:
    static void Describe(Fields<UIEquipmentGrid>& fields);

    /// Only the first call counts.
    void Init();
    /// Null outside the list.
    EquipItemPtr GetInfoByIndex(int index) const;
    Ref<SceneObject> OnGetRowByIndex(RecyclingList& list, int rowIndex);

protected:
    /// Shows `_lstInfos`. The list goes back to its top only if that takes another number of rows.
    void ShowItems();

    std::vector<EquipItemPtr> _lstInfos;

private:
    Ref<RecyclingList> _scroll;
    Ref<UIEquipmentGridRow> _rowTemplate;
    Ref<SceneObject> _objEmpty;
    bool _isInit = false;
    int _rowCount = 0;
};
