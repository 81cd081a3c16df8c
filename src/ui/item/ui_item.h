// A cell with an item's icon, name and quantity, and a list of such cells.
#pragma once

#include "ui/item/item_info.h"
#include "ui/item/ui_icon.h"

class CanvasText;
class LayoutGroup;

class UIItem : public Component {
public:
    using GetItemName = std::function<std::string(const std::string& id, const std::string& itemType)>;

    static void Describe(Fields<UIItem>& fields);
    static void RegisterItemName(GetItemName function) { _getItemName = std::move(function); }

    Ref<UIIcon> Icon() const { return _uIIcon; }
    Ref<CanvasText> TxtName() const { return _txtName; }
    Ref<CanvasText> TxtQuantity() const { return _txtQuantity; }

    /// A quantity nearer to 0 than the threshold is hidden.
    virtual void Setup(const ItemInfo& info);
    /// Keeps `Id` and `ItemType`, and for a null sprite the icon.
    virtual void Setup(SpritePtr customSprite, std::string name, int quantity, bool forceUsePrefix = false,
                       bool forceUseSuffix = false);
    /// Hides a quantity below the threshold, so every negative one. It has the prefix, forced or not,
    /// unless the suffix is forced in its place.
    void SetupQuantity(bool forceUsePrefix = false, bool forceUseSuffix = false);

    /// Flies the item from this cell to its counter.
    Task<> PlayJump(bool enableText);

    std::string Id;
    double Quantity = 0;
    std::string ItemType;

private:
    std::string QuantityText() const;
    /// Switches the label, and says whether there is one to write to.
    bool ShowQuantityFrom(double amount);

    static inline GetItemName _getItemName;

    Ref<UIIcon> _uIIcon;
    Ref<CanvasText> _txtName;
    Ref<CanvasText> _txtQuantity;
    std::string _strPrefix = "+";
    std::string _strSuffix;
    std::string _strNegativePrefix;
    std::string _strNegativeSuffix;
    int _valueThreshold = 1;
    bool _quantityFormatMoney = false;
};

/// Reuses the cells of its container in their order. The template is one of them.
class UIItemList : public Component {
public:
    static void Describe(Fields<UIItemList>& fields);

    const std::vector<Ref<UIItem>>& ListItems() const { return _lstItems; }

    /// `forceRefresh` first destroys every child of the container but the template.
    void Setup(const std::vector<SpritePtr>& sprites, bool needNativeSize = false, bool forceRefresh = false);
    void Setup(const std::vector<ItemInfo>& items, bool needNativeSize = false, bool forceRefresh = false);

    /// Flies all cells to their counters together, without text.
    Task<> PlayJumpEffect();

private:
    void Fill(size_t count, bool needNativeSize, bool forceRefresh,
              const std::function<void(UIItem& cell, size_t index)>& setup);
    void DestroyAllButTemplate();

    Ref<Transform> _transContainer;
    Ref<UIItem> _prefabItem;
    Ref<LayoutGroup> _layoutGroup;
    std::vector<Ref<UIItem>> _lstItems;
};
