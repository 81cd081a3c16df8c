/*
 * Writes a price, after the balance if so configured, and colours it by whether the balance covers
 * it.
 */
#include "screens/common/ui_text_cost.h"

#include "engine/text/label.h"
#include "foundation/utils/numbers.h"

void UITextCost::Describe(Fields<UITextCost>& fields) {
    fields.Required("_txtCost", &UITextCost::_txtCost);
    fields.Required("_lstColors", &UITextCost::_lstColors);
    fields.Optional("_isShowBalance", &UITextCost::_isShowBalance);
}

void UITextCost::Setup(double cost, double balance) {
    _txtCost->SetText(_isShowBalance ? NumberText(balance) + "/" + NumberText(cost) : NumberText(cost));
    // An equal balance is enough: 50 against a cost of 50 takes colour 0, and 49 takes colour 1.
    _txtCost->SetTextColor(_lstColors.at(balance >= cost ? 0 : 1));
}
