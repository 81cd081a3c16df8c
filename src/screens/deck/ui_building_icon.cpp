/*
 * Fills a card's cell from its id and level, finding the sprites by names built from the id and
 * from the tower's size.
 */
#include "screens/deck/ui_building_icon.h"

#include <fmt/core.h>

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/define/define.h"

void UIBuildingIcon::Describe(Fields<UIBuildingIcon>& fields) {
    fields.Base<Component>();
    fields.Required("_icon", &UIBuildingIcon::_icon);
    fields.Required("_txtLevel", &UIBuildingIcon::_txtLevel);
    fields.Optional("_iconSize", &UIBuildingIcon::_iconSize);
}

void UIBuildingIcon::Setup(VelBuildingId id, int level) {
    const WenResourceManager& resources = *WenResourceManager::Instance();
    _icon->SetSprite(resources.GetCommonIcon(EnumName(id)));
    _txtLevel->SetText(fmt::format("Lv.{}", level));
    // The size badge is skipped if the cell has no image for it or the table has no entry for the
    // tower. A size of x 2 and y 3 asks for `icon_2x3`.
    const Vec2Int* size = Vel::Define::DictTowerSize.Find(id);
    if (_iconSize && size)
        _iconSize->SetSprite(resources.GetCommonIcon(fmt::format("icon_{}x{}", size->x, size->y)));
}
