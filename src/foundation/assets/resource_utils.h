// Loads from the built-in resources that answer a miss or a broken file with nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset_service.h"

namespace BexUtils {

TexturePtr LoadTexture(const std::string& path);
std::optional<std::string> LoadTextAsset(const std::string& path);
/// Logs a miss too.
Ref<SceneObject> LoadPrefab(const std::string& path);
/// A copy of the template at the origin of `parent`, or of the scene.
Ref<SceneObject> LoadGameObject(Ref<Transform> parent, const std::string& path);
Ref<SceneObject> LoadGameObject(const std::string& path);
SpritePtr GetSkillIcon(int id);

/// A routine of `mono`.
template <class T>
Routine LoadPrefabAsync(const Component& /*mono*/, std::string path, std::function<void(T)> cb) {
    const AssetHandle<T> handle(std::move(path));
    // A broken asset is logged as an unawaited failure, and answered as a missing one.
    co_await WhenAny({handle.Loading()});
    cb(handle.Asset());
}

/// Waits for all of `tasks`, and reports every 100 ms while some still run.
Task<> WhenAllEx(std::vector<TaskHandle> tasks,
                 std::function<void(const std::vector<TaskHandle>&)> reportProgressAction);

}  // namespace BexUtils
