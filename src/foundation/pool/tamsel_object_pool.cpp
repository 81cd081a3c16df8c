/*
 * Hands out items and takes them back through their own OnDisable: switching an item off makes it
 * call Disable, which puts it under the container and into the stock. Get looks in that stock
 * before it copies the template. A new item must be given its pool by Init, since OnDisable does
 * nothing without one.
 */
#include "foundation/pool/tamsel_object_pool.h"

#include "foundation/utils/object_utils.h"

void TamselObjectPoolItem::OnDisable() {
    if (!_poolManager) return;
    // An item that went off with an ancestor would otherwise come on again while it is waiting.
    GetObject().SetActive(false);
    _poolManager->Disable(this);
}

void TamselObjectPool::Describe(Fields<TamselObjectPool>& fields) {
    fields.Optional("_prefabItem", &TamselObjectPool::_prefabItem);
    fields.Optional("_transContainer", &TamselObjectPool::_transContainer);
}

Ref<TamselObjectPoolItem> TamselObjectPool::Get() {
    if (!_prefabItem) return {};
    Ref<TamselObjectPoolItem> item = _stock.Pop();
    if (!item) {
        item = BexUtils::InstantiateObject(_prefabItem, _transContainer);
        item->Init(this);
        _stock.Enroll(item);
    }
    item->GetObject().SetActive(true);
    return item;
}

void TamselObjectPool::Disable(Ref<TamselObjectPoolItem> item) {
    if (!item) return;
    item->GetTransform().SetParent(_transContainer);
    _stock.Push(item);
}

void TamselObjectPool::RemoveAll() {
    // Switching off is enough, as OnDisable does the pushing; a push here as well would stock the
    // item twice.
    _stock.ForEachSwitchedOn([](Ref<TamselObjectPoolItem> item) { item->GetObject().SetActive(false); });
}
