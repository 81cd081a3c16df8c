/*
 * Fills one line of a stat list and lets a caller restyle each of its three texts separately. The
 * texts are shown just as `BuildingStatInfo` holds them, with no formatting here.
 */
#include "screens/deck/ui_building_stat.h"

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "gamedata/rules/vel_utils.h"

namespace {

// Shared by the three colour setters, so that gradient and outline are always replaced together. A
// default `TextOutline` has a width of 0.
void Paint(Label& label, TextGradient gradient, TextOutline outline) {
    label.SetGradient(gradient);
    label.SetOutlineColor(outline.color);
    label.SetOutlineWidth(outline.ems);
}

}  // namespace

void UIBuildingStat::Describe(Fields<UIBuildingStat>& fields) {
    fields.Base<Component>();
    fields.Required("_imgBg", &UIBuildingStat::_imgBg);
    fields.Required("_tmpStatName", &UIBuildingStat::_tmpStatName);
    fields.Required("_tmpStatBonus", &UIBuildingStat::_tmpStatBonus);
    fields.Required("_tmpNextBonus", &UIBuildingStat::_tmpNextBonus);
}

void UIBuildingStat::Setup(const BuildingStatInfo& info) {
    // Sibling indexes start at 0, so the first line is plain and the second has the background.
    // The line must already be in its place under its parent when this runs; moving it later does
    // not update the stripe.
    _imgBg->SetEnabled(GetTransform().SiblingIndex() % 2 == 1);
    _tmpStatName->SetText(VelUtils::GetStatTypeName(info.StatType));
    _tmpStatBonus->SetText(info.Value);
    _tmpNextBonus->SetText(info.NextLevelBonus);
}

void UIBuildingStat::SetupColorTextName(TextGradient gradient, TextOutline outline) {
    Paint(*_tmpStatName, gradient, outline);
}

void UIBuildingStat::SetupColorTextBonus(TextGradient gradient, TextOutline outline) {
    Paint(*_tmpStatBonus, gradient, outline);
}

void UIBuildingStat::SetupColorTextNextBonus(TextGradient gradient, TextOutline outline) {
    Paint(*_tmpNextBonus, gradient, outline);
}
