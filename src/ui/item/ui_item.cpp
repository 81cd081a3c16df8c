/*
 * Fills cells with an icon, a name and a quantity, and keeps a container's cells in step with a
 * list of items or sprites. Both list setups go through `Fill`, which reuses existing children,
 * creates cells when they run out and switches off the rest. Each cell hands its picture to its
 * `UIIcon` and decides by a threshold whether its number shows. `PlayJump` sends what the cell
 * holds to the HUD's jump player, so a cell has to be set up before it flies.
 */
#include "ui/item/ui_item.h"

#include <cmath>

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/layout.h"
#include "engine/render/camera.h"
#include "engine/task/waits.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/object_utils.h"
#include "ui/flight/flight_controllers.h"
#include "ui/hud/ui_global.h"
#include "ui/ui_manager.h"

namespace {

/// "1,234,567"
std::string MoneyText(double amount) {
    const double whole = std::round(amount);
    // The sign is left out while grouping, so that it does not count as a digit. For -1234.6 the
    // rounded value is -1235, its digits become "1,235", and the sign goes back in front.
    std::string digits = NumberText(std::abs(whole));
    // Works from the right, so an insertion does not shift the places still to come: 1234567 has
    // seven digits and gets commas at 4 and then 1. Up to three digits give a place of 0 or less
    // and get none.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace

void UIItem::Describe(Fields<UIItem>& fields) {
    fields.Base<Component>();
    fields.Required("_uIIcon", &UIItem::_uIIcon);
    fields.Optional("_txtName", &UIItem::_txtName);
    fields.Optional("_txtQuantity", &UIItem::_txtQuantity);
    fields.Optional("_strPrefix", &UIItem::_strPrefix);
    fields.Optional("_strSuffix", &UIItem::_strSuffix);
    fields.Optional("_strNegativePrefix", &UIItem::_strNegativePrefix);
    fields.Optional("_strNegativeSuffix", &UIItem::_strNegativeSuffix);
    fields.Optional("_valueThreshold", &UIItem::_valueThreshold);
    fields.Optional("_quantityFormatMoney", &UIItem::_quantityFormatMoney);
}

void UIItem::Setup(const ItemInfo& info) {
    // `Fill` switches off cells it has no use for, so a reused one must be switched on again.
    GetObject().SetActive(true);
    Id = info.Id;
    Quantity = info.Quantity;
    ItemType = info.ItemType;
    _uIIcon->Setup(Id, ItemType);
    if (_txtName) _txtName->SetText(_getItemName ? _getItemName(Id, ItemType) : "");
    // The absolute value lets negative amounts show: with a threshold of 1, -5 passes and 0 is
    // hidden, even if `QuantityStr` is set.
    if (!ShowQuantityFrom(std::abs(static_cast<float>(Quantity)))) return;
    if (Quantity > 0) return _txtQuantity->SetText(_strPrefix + QuantityText() + _strSuffix);
    // `QuantityText` brings its own minus sign, so -1500 as money reads "-1,500" between the
    // negative prefix and suffix.
    const std::string amount = info.QuantityStr.empty() ? QuantityText() : info.QuantityStr;
    _txtQuantity->SetText(_strNegativePrefix + amount + _strNegativeSuffix);
}

void UIItem::Setup(SpritePtr customSprite, std::string name, int quantity, bool forceUsePrefix,
                   bool forceUseSuffix) {
    GetObject().SetActive(true);
    if (customSprite) _uIIcon->Setup(std::move(customSprite));
    Quantity = quantity;
    if (_txtName) _txtName->SetText(std::move(name));
    SetupQuantity(forceUsePrefix, forceUseSuffix);
}

void UIItem::SetupQuantity(bool /*forceUsePrefix*/, bool forceUseSuffix) {
    if (!ShowQuantityFrom(Quantity)) return;
    // With the default prefix a quantity of 5 reads "+5"; with the suffix forced it is "5" and the
    // suffix, without the plus.
    _txtQuantity->SetText(forceUseSuffix ? QuantityText() + _strSuffix : _strPrefix + QuantityText());
}

Task<> UIItem::PlayJump(bool enableText) {
    const auto param = std::make_shared<UIGlobalObjectAnim::Param>();
    param->Info = ItemInfo{.Id = Id, .ItemType = ItemType, .Quantity = Quantity};
    const Vec3 iconPosition = _uIIcon->ImgIcon()->GetTransform().Position();
    param->FromScreenPoint = UIManager::Instance()->UICamera->WorldToScreenPoint(iconPosition);
    param->EnableText = enableText;
    // `JumpComp` is optional on the HUD, so call this only where the scene's HUD has one.
    return UIGlobal::Instance()->JumpComp->PlayCollectItem(param);
}

std::string UIItem::QuantityText() const {
    return _quantityFormatMoney ? MoneyText(Quantity) : NumberText(Quantity);
}

bool UIItem::ShowQuantityFrom(double amount) {
    if (!_txtQuantity) return false;
    const bool isShown = amount >= _valueThreshold;
    _txtQuantity->GetObject().SetActive(isShown);
    return isShown;
}

void UIItemList::Describe(Fields<UIItemList>& fields) {
    fields.Base<Component>();
    fields.Required("_transContainer", &UIItemList::_transContainer);
    fields.Required("_prefabItem", &UIItemList::_prefabItem);
    fields.Optional("_layoutGroup", &UIItemList::_layoutGroup);
}

void UIItemList::Setup(const std::vector<SpritePtr>& sprites, bool needNativeSize, bool forceRefresh) {
    Fill(sprites.size(), needNativeSize, forceRefresh,
         [&](UIItem& cell, size_t index) { cell.Setup(sprites[index], "", 0); });
}

void UIItemList::Setup(const std::vector<ItemInfo>& items, bool needNativeSize, bool forceRefresh) {
    Fill(items.size(), needNativeSize, forceRefresh,
         [&](UIItem& cell, size_t index) { cell.Setup(items[index]); });
}

Task<> UIItemList::PlayJumpEffect() {
    std::vector<TaskHandle> flights;
    // `_lstItems` holds just the cells of the last fill, so switched-off leftovers do not fly.
    for (const Ref<UIItem> cell : _lstItems) flights.push_back(cell->PlayJump(false));
    return WhenAll(std::move(flights));
}

void UIItemList::Fill(size_t count, bool needNativeSize, bool forceRefresh,
                      const std::function<void(UIItem&, size_t)>& setup) {
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
    if (forceRefresh) DestroyAllButTemplate();
    _lstItems.clear();
    // A copy, because creating cells below adds children to the container; the walk neither breaks
    // nor meets the new ones.
    const std::vector<Ref<Transform>> children = _transContainer->CopyOfChildren();
    auto next = children.begin();
    // Children without a `UIItem` are passed over. With three cells, a count of two switches off
    // the third, and a count of five creates two more.
    for (size_t index = 0; index < count; ++index) {
        Ref<UIItem> cell;
        while (!cell && next != children.end()) cell = (*next++)->GetComponent<UIItem>();
        if (!cell) cell = BexUtils::InstantiateObject(_prefabItem, _transContainer);
        setup(*cell, index);
        if (needNativeSize && cell->Icon()->CanNativeSize()) cell->Icon()->ImgIcon()->SetNativeSize();
        _lstItems.push_back(cell);
    }
    for (; next != children.end(); ++next) (*next)->GetObject().SetActive(false);
    if (_layoutGroup) _layoutGroup->SetEnabled(true);
}

void UIItemList::DestroyAllButTemplate() {
    // Walks a copy since detaching changes the container's children. The template has to survive
    // because `Fill` creates new cells from it.
    for (const Ref<Transform> child : _transContainer->CopyOfChildren()) {
        if (child.Get() == &_prefabItem->GetTransform()) continue;
        // Detaching takes the child out of the container at once, so `Fill` cannot pick it up
        // again for reuse.
        child->SetParent(nullptr);
        child->GetObject().Destroy();
    }
}
