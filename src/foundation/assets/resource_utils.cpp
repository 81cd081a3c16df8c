/*
 * Wraps asset loading so that callers test for an empty result instead of catching exceptions.
 * Textures, texts and prefabs all go through `LoadOrLog`, and the icon and object helpers build on
 * those.
 */
#include "foundation/assets/resource_utils.h"

#include "engine/data/templates.h"
#include "foundation/utils/object_utils.h"
#include "platform/log.h"

namespace {

constexpr int kProgressMilliseconds = 100;

template <class T>
T LoadOrLog(const std::string& path, std::string_view kind) {
    // Stays null or empty if `Find` throws before filling it, and that is what the caller gets.
    T asset{};
    try {
        Assets::Find(path, asset);
    } catch (const std::exception& error) {
        Log::Error("Cannot load {} {}with error {}", kind, path, error.what());
    }
    return asset;
}

}  // namespace

TexturePtr BexUtils::LoadTexture(const std::string& path) {
    return LoadOrLog<TexturePtr>(path, "texture");
}

std::optional<std::string> BexUtils::LoadTextAsset(const std::string& path) {
    return LoadOrLog<std::optional<std::string>>(path, "text asset");
}

Ref<SceneObject> BexUtils::LoadPrefab(const std::string& path) {
    // Only adds the log entry; the load is still tried and gives the result.
    if (!Templates::Exists(path)) Log::Error("Cannot load prefab {}", path);
    return LoadOrLog<Ref<SceneObject>>(path, "prefab");
}

Ref<SceneObject> BexUtils::LoadGameObject(Ref<Transform> parent, const std::string& path) {
    return InstantiateGameObject(LoadPrefab(path), parent);
}

Ref<SceneObject> BexUtils::LoadGameObject(const std::string& path) {
    return LoadGameObject(nullptr, path);
}

SpritePtr BexUtils::GetSkillIcon(int id) {
    TexturePtr texture = LoadTexture(fmt::format("UI/SkillIcon/{}", id));
    return texture ? Sprite::Whole(std::move(texture), Vec2(0.5f)) : nullptr;
}

Task<> BexUtils::WhenAllEx(std::vector<TaskHandle> tasks,
                           std::function<void(const std::vector<TaskHandle>&)> reportProgressAction) {
    const Task<> all = WhenAll(tasks);
    while (all.IsRunning()) {
        // Wakes at the end of the tasks or after 100 ms, whichever is first. Tasks that take 250
        // ms are reported about twice, and the second test prevents a report after the end.
        co_await WhenAny({all, AsTask(WaitMilliseconds(kProgressMilliseconds))});
        if (all.IsRunning()) reportProgressAction(tasks);
    }
    // The loop only watches `all`; awaiting it passes its outcome to the caller.
    co_await all;
}
