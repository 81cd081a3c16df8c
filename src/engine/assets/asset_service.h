// The built assets by address. An address is what a template would write: "ui/white" for a sprite,
// "Unit/Hero" for a template, and the resource's path for a picture or a text.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/task/waits.h"

using TexturePtr = std::shared_ptr<Texture>;

namespace Assets {

// Each leaves `asset` empty when there is none of its type at the address, and throws for a broken one.
void Find(const std::string& address, SpritePtr& asset);
void Find(const std::string& address, TexturePtr& asset);
void Find(const std::string& address, Ref<SceneObject>& asset);
void Find(const std::string& address, std::optional<std::string>& asset);

/// The component on the root of a template.
template <std::derived_from<Component> T>
void Find(const std::string& address, Ref<T>& asset) {
    Ref<SceneObject> root;
    Find(address, root);
    if (root) asset = root->GetComponent<T>();
}

}  // namespace Assets

/// One load, which is carried out in the next frame. Copies share it.
template <class T>
class AssetHandle {
public:
    explicit AssetHandle(std::string address) : _load(Run(std::move(address), _asset)) {}

    /// Fails when the asset is broken.
    Task<> Loading() const { return _load; }
    /// Empty before the load has ended, after a release, and for an unknown address.
    const T& Asset() const { return *_asset; }

    /// Lets go of the asset, which ends with its last user.
    void Release() const {
        _load.Stop();
        *_asset = T{};
    }

private:
    static Task<> Run(std::string address, std::shared_ptr<T> asset) {
        co_await NextFrame();
        Assets::Find(address, *asset);
    }

    std::shared_ptr<T> _asset = std::make_shared<T>();
    Task<> _load;
};
