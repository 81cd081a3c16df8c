/*
 * Grows a list to the wanted length by copying its first item, then shows that many items and
 * hides the others. Both setups end in Show, whose result refers to a member list that the next
 * call refills. Surplus items are kept for later calls.
 */
#include "foundation/layout/list_item_generator.h"

#include "platform/log.h"

void ListItemGenerator::Describe(Fields<ListItemGenerator>& fields) {
    fields.Required("_container", &ListItemGenerator::_container);
    fields.Required("_lstAllItems", &ListItemGenerator::_lstAllItems);
}

const std::vector<Ref<SceneObject>>& ListItemGenerator::Setup(int totalItem) {
    if (!_lstAllItems.empty() && std::ssize(_lstAllItems) < totalItem) {
        if (const auto first = _lstAllItems.front()->GetComponent<IListItemTemplate>())
            first->PrepareForCopy();
    }
    return Show(totalItem);
}

const std::vector<Ref<SceneObject>>& ListItemGenerator::Show(int totalItem) {
    if (_lstAllItems.empty()) {
        static const std::vector<Ref<SceneObject>> kNone;
        Log::Error("[ListItemGenerator]: need at least 1 item for prefab!");
        return kNone;
    }
    while (std::ssize(_lstAllItems) < totalItem)
        _lstAllItems.push_back(Instantiate(_lstAllItems.front(), _container));

    _lstActiveItems.clear();
    // With five items and a total of 3, items 0 to 2 go off and on again while 3 and 4 stay off; a
    // total of 0 hides them all.
    for (int i = 0; i < std::ssize(_lstAllItems); ++i) {
        const Ref<SceneObject> item = _lstAllItems[i];
        item->SetActive(false);
        if (i >= totalItem) continue;
        item->SetActive(true);
        _lstActiveItems.push_back(item);
    }
    return _lstActiveItems;
}
