// Fills a container with copies of one list item and shows as many as are asked for.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

/// A component of a list's first item that must shed some state before the item is copied, as a
/// tab sheds being the current one.
class IListItemTemplate {
public:
    virtual void PrepareForCopy() = 0;

protected:
    ~IListItemTemplate() = default;
};

class ListItemGenerator : public Component {
public:
    static void Describe(Fields<ListItemGenerator>& fields);

    /// Shows the first `totalItem` items, each switched off and on again, and hides the rest.
    /// Missing items are copies of the first as it is now. An item without a `T` gives a null ref.
    template <class T>
    std::vector<Ref<T>> Setup(int totalItem) {
        std::vector<Ref<T>> components;
        for (const Ref<SceneObject> item : Show(totalItem)) components.push_back(item->GetComponent<T>());
        return components;
    }

    /// The same for the objects, after readying the first item's `IListItemTemplate` if it is to be
    /// copied. The list is good until the next setup.
    const std::vector<Ref<SceneObject>>& Setup(int totalItem);

private:
    const std::vector<Ref<SceneObject>>& Show(int totalItem);

    Ref<Transform> _container;
    std::vector<Ref<SceneObject>> _lstAllItems;
    std::vector<Ref<SceneObject>> _lstActiveItems;
};
