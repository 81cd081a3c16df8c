// Awaitable loads by address. A failure of the load or of a callback is the task's.
#pragma once

#include <functional>

#include "engine/assets/asset_service.h"

namespace TamselAssetLoader {

/// Empty for an unknown address.
template <class T>
Task<T> LoadAssetAsync(std::string address) {
    const AssetHandle<T> handle(std::move(address));
    co_await handle.Loading();
    co_return handle.Asset();
}

/// Either callback may be empty. Keep the handle to release the asset.
template <class T>
Task<> LoadAssetAsync(std::string address, std::function<void(T)> cb,
                      std::function<void(AssetHandle<T>)> onHandleCb) {
    const AssetHandle<T> handle(std::move(address));
    co_await handle.Loading();
    if (cb) cb(handle.Asset());
    if (onHandleCb) onHandleCb(handle);
}

}  // namespace TamselAssetLoader
