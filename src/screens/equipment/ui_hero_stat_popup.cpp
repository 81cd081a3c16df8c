/*
 * Writes the hero's total attack, critical rate and critical damage as text. The totals are read
 * once on each showing; the popup does not listen for changes, so whoever alters them while it is
 * open must call RefreshUI.
 */
#include "screens/equipment/ui_hero_stat_popup.h"

#include "engine/canvas/canvas_text.h"
#include "foundation/utils/numbers.h"
#include "gamedata/rules/vel_utils.h"

namespace {

/// Rounded, or a sum of perks would read "15.000001%".
std::string PercentText(float fraction) {
    constexpr int kDecimals = 3;
    // Scaled before rounding, so the decimals count in percent: 0.123456 becomes 12.3456 and then
    // 12.346.
    return VelUtils::RoundDoubleToString(fraction * 100, kDecimals) + "%";
}

}  // namespace

void UIHeroStatPopup::Describe(Fields<UIHeroStatPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_txtBaseAtk", &UIHeroStatPopup::_txtBaseAtk);
    fields.Required("_txtCritRate", &UIHeroStatPopup::_txtCritRate);
    fields.Required("_txtCritDamage", &UIHeroStatPopup::_txtCritDamage);
    fields.Optional("_txtAtkSpeedBonus", &UIHeroStatPopup::_txtAtkSpeedBonus);
}

void UIHeroStatPopup::OnShowing() {
    UIPopup::OnShowing();
    RefreshUI();
}

void UIHeroStatPopup::RefreshUI() {
    const TD::UnitStat total = VelUtils::GetHeroTotalStat();
    _txtBaseAtk->SetText(NumberText(total.Attack));
    _txtCritRate->SetText(PercentText(total.CritRate));
    _txtCritDamage->SetText(PercentText(total.CritDamage));
}
