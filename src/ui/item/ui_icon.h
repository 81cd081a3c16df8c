// An item's picture, background and tag, chosen by functions that the game registers once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/task/task.h"

class UIIcon : public Component {
public:
    using GetSpriteFunc =
        std::function<Task<SpritePtr>(std::string id, std::string itemType, std::string folder)>;
    /// Returns the name of the object to show.
    using GetObjectFunc = std::function<std::string(const std::string& id, const std::string& itemType)>;

    static void Describe(Fields<UIIcon>& fields);

    static void RegisterGetSpriteFunc(GetSpriteFunc function) { _getSpriteFunc = std::move(function); }
    static void RegisterGetTagFunc(GetObjectFunc function) { _getTagFunc = std::move(function); }
    static void RegisterGetBgFunc(GetObjectFunc function) { _getBgFunc = std::move(function); }

    const SpritePtr& SprDefaultIcon() const { return _sprDefaultIcon; }
    Ref<Image> ImgIcon() const { return _imgIcon; }

    /// Notes the image's size, and its sprite as the default if there is none. Only the first call counts.
    void Init();
    /// Starts the load. Of overlapping loads the later to finish decides.
    void Setup(std::string id, std::string itemType);
    void Setup(SpritePtr sprite);
    /// Falls back on the default sprite, and sizes the image for the sprite that it has.
    void SetupAfterLoadIcon();
    void SetDefault() { _imgIcon->SetSprite(_sprDefaultIcon); }
    bool CanNativeSize() const;
    void SetupBg(const std::string& id, const std::string& itemType);
    void SetupTag(const std::string& id, const std::string& itemType);

    std::string Id;
    std::string ItemType;

private:
    void OnCreate() override { Init(); }
    Task<> Load(std::string id, std::string itemType);

    static inline GetSpriteFunc _getSpriteFunc;
    static inline GetObjectFunc _getTagFunc;
    static inline GetObjectFunc _getBgFunc;

    Ref<Image> _imgIcon;
    SpritePtr _sprDefaultIcon;
    float _nativeSizeIfLessThan = 0;  // pixels; 0 keeps the image's own size for every sprite
    std::string _folder;
    std::vector<Ref<SceneObject>> _lstBgs;
    std::vector<Ref<SceneObject>> _lstTags;
    Vec2 _originImageSize{0};
    bool _isInit = false;
};
