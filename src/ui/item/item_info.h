// An amount of something, as cells and reward flights show it.
#pragma once

#include <any>
#include <string>

struct ItemInfo {
    std::string Id{};
    std::string ItemType{};
    double Quantity = 0;
    /// What a cell shows in place of a quantity that is not positive.
    std::string QuantityStr{};

    // Carried for the caller.
    std::string ShowOption{};
    bool CanUseItem = true;
    std::string Tag{};
    bool IsConverted = false;
    std::any Param{};

    /// A new item like this one, which has not been converted.
    ItemInfo Copy() const {
        ItemInfo copy = *this;
        copy.IsConverted = false;
        return copy;
    }
};
