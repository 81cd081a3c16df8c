/*
 * Shows an item's sprite and sizes the image for it. A setup by id checks its input, awaits the
 * registered sprite function, and then goes through the same path as a setup with a ready sprite,
 * before choosing background and tag. `Init` has to note the image's original size and sprite
 * before the first change, so both setups call it themselves.
 */
#include "ui/item/ui_icon.h"

#include <algorithm>
#include <optional>

#include "platform/log.h"

namespace {

float LongerSide(const Sprite& sprite) {
    return std::max(sprite.size.x, sprite.size.y);
}

void ShowChosen(const std::vector<Ref<SceneObject>>& objects, const UIIcon::GetObjectFunc& choose,
                const std::string& id, const std::string& itemType) {
    // Without a registered function the name stays empty as an optional, which equals no object's
    // name, so all objects are hidden.
    const std::optional<std::string> name = choose ? std::optional(choose(id, itemType)) : std::nullopt;
    for (const Ref<SceneObject> object : objects) object->SetActive(object->Name() == name);
}

}  // namespace

void UIIcon::Describe(Fields<UIIcon>& fields) {
    fields.Base<Component>();
    fields.Required("_imgIcon", &UIIcon::_imgIcon);
    fields.Optional("_sprDefaultIcon", &UIIcon::_sprDefaultIcon);
    fields.Optional("_nativeSizeIfLessThan", &UIIcon::_nativeSizeIfLessThan);
    fields.Optional("_folder", &UIIcon::_folder);
    fields.Optional("_lstBgs", &UIIcon::_lstBgs);
    fields.Optional("_lstTags", &UIIcon::_lstTags);
    // Described so that the copy of an icon in use does not take that item's size and sprite for its own.
    fields.Optional("_originImageSize", &UIIcon::_originImageSize);
    fields.Optional("_isInit", &UIIcon::_isInit);
}

void UIIcon::Init() {
    if (std::exchange(_isInit, true)) return;
    _originImageSize = _imgIcon->GetRect().Size();
    if (!_sprDefaultIcon) _sprDefaultIcon = _imgIcon->GetSprite();
}

void UIIcon::Setup(std::string id, std::string itemType) {
    Init();
    Id = std::move(id);
    ItemType = std::move(itemType);
    // `Id` and `ItemType` are already replaced at this point, but the picture stays as it was.
    if (ItemType.empty()) return Log::Error("why item type is None {}", Id);
    if (!_getSpriteFunc) return Log::Error("Please register get atlas function first");
    Load(Id, ItemType);
}

void UIIcon::Setup(SpritePtr sprite) {
    Init();
    _imgIcon->SetSprite(std::move(sprite));
    SetupAfterLoadIcon();
}

// Takes its strings by value because they must last across the await. Background and tag use them
// rather than the members, which a later `Setup` may have changed, so they match the sprite just
// loaded.
Task<> UIIcon::Load(std::string id, std::string itemType) {
    Setup(co_await _getSpriteFunc(id, itemType, _folder));
    SetupBg(id, itemType);
    SetupTag(id, itemType);
}

void UIIcon::SetupAfterLoadIcon() {
    if (!_imgIcon->GetSprite()) SetDefault();
    const SpritePtr& sprite = _imgIcon->GetSprite();
    // With a limit of 100, an 80 by 60 sprite is shown at its native size, while a 120 by 60 one
    // gets the original image size.
    if (_nativeSizeIfLessThan > 0 && sprite && LongerSide(*sprite) <= _nativeSizeIfLessThan)
        return _imgIcon->SetNativeSize();
    // Needed even if the size was never meant to change, since an earlier small sprite may have
    // left the image at its native size.
    _imgIcon->GetRect().SetSize(_originImageSize);
}

bool UIIcon::CanNativeSize() const {
    const SpritePtr& sprite = _imgIcon->GetSprite();
    return sprite && LongerSide(*sprite) < _nativeSizeIfLessThan;
}

void UIIcon::SetupBg(const std::string& id, const std::string& itemType) {
    ShowChosen(_lstBgs, _getBgFunc, id, itemType);
}

void UIIcon::SetupTag(const std::string& id, const std::string& itemType) {
    ShowChosen(_lstTags, _getTagFunc, id, itemType);
}
