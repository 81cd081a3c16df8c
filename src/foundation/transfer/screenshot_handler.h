// Captures what one camera sees.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_service.h"

class Camera;

class ScreenshotHandler : public Component {
public:
    static void Describe(Fields<ScreenshotHandler>& fields);

    /// When this frame has been drawn. Of several calls in one frame the last counts.
    void TakeScreenshot(int width, int height);

    std::function<void(TexturePtr)> Callback;

private:
    Routine Capture(int width, int height);

    Ref<Camera> _cam;
    std::string
        _fileSave;  // follows the data folder directly, so it brings its own separator; empty for no file
    Routine _capture;
};
