#include "foundation/transfer/transfer_utils.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "foundation/files/file_utils.h"
#include "platform/log.h"
#include "platform/web_request.h"

namespace {

constexpr float kCaptureDelaySeconds = 1;
constexpr int kMostImageRequests = 9;

TexturePtr ReadOpaque(const Rect& rect) {
    std::optional<Bitmap> picture =
        Rendering::Get().ReadScreen({rect.x, rect.y, std::trunc(rect.width), std::trunc(rect.height)});
    if (!picture) throw std::runtime_error("there is no display to capture");
    for (Rgba& pixel : picture->Pixels()) pixel.a = 255;
    return Texture::From(std::move(*picture));
}

FrameWait EndOf(WebRequest& request) {
    return WaitUntil([&request] { return request.Poll(); });
}

}  // namespace

void BexUtils::SaveToFile(Texture& tex, const std::string& filename) {
    const std::string path = fmt::format("{}/{}.png", DataFolder(), filename);
    tex.Pixels().SavePng(path);
    Log::Info("Finish save file to {}", path);
}

Routine BexUtils::TakeScreenShotToTexture(const Component&, Rect rect,
                                          std::function<void(TexturePtr)> callback) {
    co_await WaitSeconds(kCaptureDelaySeconds);
    co_await EndOfFrame();
    try {
        Log::Info("Capture rec (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width,
                  rect.height);
        callback(ReadOpaque(rect));
    } catch (const std::exception& error) {
        Log::Error("TakeScreenShotToTexture ERROR {}", error.what());
        callback(nullptr);
    }
}

Routine BexUtils::TakeScreenShotAndUpload(const Component& mono, Rect rect, std::string name,
                                          std::string serverUrl, std::function<void(bool)> callback) {
    Log::Info("TakeScreenShotAndUpload");
    // Shared, since the capture goes on if this routine alone is stopped.
    const auto captured = std::make_shared<TexturePtr>();
    co_await TakeScreenShotToTexture(mono, rect,
                                     [captured](TexturePtr texture) { *captured = std::move(texture); });
    if (!*captured) co_return callback(false);

    Log::Info("Finished TakeScreenShotAndUpload");
    callback(true);
    UploadToServer(mono, *captured, std::move(name), std::move(serverUrl), {});
}

Routine BexUtils::UploadToServer(const Component&, TexturePtr tex, std::string name, std::string serverUrl,
                                 std::function<void(bool)> callback) {
    Log::Info("Start upload to {}", serverUrl);
    WebRequest request(serverUrl, {{"frameCount", std::to_string(Time::FrameCount())},
                                   {"fileUpload", tex->Pixels().EncodePng(), name + ".png", "image/png"}});
    co_await EndOf(request);

    const bool succeeded = request.GetOutcome() == WebRequest::Outcome::Succeeded;
    if (!succeeded) Log::Error("Error upload Screenshot:{}", request.ErrorText());
    if (callback) callback(succeeded);
    if (succeeded) Log::Info("Upload image result");
}

Routine BexUtils::LoadImageWWW(const Component&, std::string url, std::function<void(TexturePtr)> callback) {
    std::optional<Bitmap> picture;
    for (int attempt = 0; attempt < kMostImageRequests; ++attempt) {
        WebRequest request(url);
        co_await EndOf(request);
        if (request.GetOutcome() == WebRequest::Outcome::Succeeded) picture = Bitmap::Decode(request.Body());
        if (request.GetOutcome() != WebRequest::Outcome::NetworkError) break;
    }
    callback(picture ? Texture::From(std::move(*picture)) : nullptr);
}
