// Capturing the screen, and writing, sending and fetching pictures. The game calls none of this.
// Each routine belongs to `mono` and stops with it.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_service.h"

namespace BexUtils {

/// As <filename>.png in the data folder.
void SaveToFile(Texture& tex, const std::string& filename);

/// A second from now, the opaque pixels of `rect`; null when that fails.
Routine TakeScreenShotToTexture(const Component& mono, Rect rect, std::function<void(TexturePtr)> callback);

/// Answers as soon as the capture is made: how the upload goes reaches only the log.
Routine TakeScreenShotAndUpload(const Component& mono, Rect rect, std::string name, std::string serverUrl,
                                std::function<void(bool)> callback);

/// Posts the form fields "frameCount" and "fileUpload". `callback` may be empty.
Routine UploadToServer(const Component& mono, TexturePtr tex, std::string name, std::string serverUrl,
                       std::function<void(bool)> callback);

/// Tries again after a network error. Answers null after nine of those, for an error status, and
/// for data that is no picture.
Routine LoadImageWWW(const Component& mono, std::string url, std::function<void(TexturePtr)> callback);

}  // namespace BexUtils
