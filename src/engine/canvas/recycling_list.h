// A scroll view of any number of equally large rows, of which only those in sight exist.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/canvas/scroll_view.h"

class RecyclingList : public ScrollView {
public:
    /// Takes a row with `NewRow`, fills it for `index` and returns it; null leaves a gap.
    using RowProvider = std::function<Ref<SceneObject>(RecyclingList& list, int index)>;

    static void Describe(Fields<RecyclingList>& fields);

    /// `provider` is called for as long as `owner` lives, so it may capture `owner`.
    void Init(int rowCount, const Object* owner, RowProvider provider);
    template <class Owner>
    void Init(int rowCount, Owner* owner, Ref<SceneObject> (Owner::*method)(RecyclingList&, int)) {
        Init(rowCount, owner, std::bind_front(method, owner));
    }

    /// For the provider: an active copy, new or used before, of the row template of that name. Throws when
    /// there is no such template.
    Ref<SceneObject> NewRow(std::string_view templateName);

    int RowCount() const { return _rowCount; }
    /// Fills the rows in sight anew and keeps the scroll position as far as it can; see `ResetScroll`.
    void SetRowCount(int count);
    /// Asks the provider again for every row in sight.
    void RefreshRows();
    /// Null unless the row is in sight.
    Ref<SceneObject> ShownRow(int index) const;

    bool Apply() override;

private:
    struct Row {
        Ref<SceneObject> object;
        Ref<SceneObject> original;
    };

    void OnCreate() override;
    float Pitch() const;
    bool IsShown(Ref<SceneObject> row) const;
    bool FitContent();
    bool ShowRowsInSight();
    void Show(int index);
    void HideSpareRows();

    std::vector<Ref<SceneObject>> _templates;  // the first gives the length of every row
    float _spacing = 0;
    float _padding = 0;  // before the first row and after the last

    int _rowCount = 0;
    Ref<const Object> _owner;
    RowProvider _provider;
    std::vector<Row> _rows;
    std::map<int, Ref<SceneObject>> _shown;
};
