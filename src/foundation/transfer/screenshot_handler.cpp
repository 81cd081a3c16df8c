#include "foundation/transfer/screenshot_handler.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "foundation/files/file_utils.h"

void ScreenshotHandler::Describe(Fields<ScreenshotHandler>& fields) {
    fields.Required("_cam", &ScreenshotHandler::_cam);
    fields.Optional("_fileSave", &ScreenshotHandler::_fileSave);
}

void ScreenshotHandler::TakeScreenshot(int width, int height) {
    _capture.Stop();
    _capture = Capture(width, height);
}

Routine ScreenshotHandler::Capture(int width, int height) {
    co_await EndOfFrame();
    std::optional<Bitmap> picture = _cam->RenderToImage(width, height);
    if (!picture) throw std::runtime_error("there is no display to capture");
    if (!_fileSave.empty()) picture->SavePng(DataFolder() + _fileSave);
    if (Callback) Callback(Texture::From(std::move(*picture)));
}
