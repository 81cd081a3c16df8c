#include "engine/main_loop.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/scenes.h"
#include "engine/input/pointer_queue.h"
#include "engine/render/display.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "platform/device.h"
#include "platform/frame_pacer.h"
#include "platform/log.h"

namespace {

constexpr double kMebibyte = 1 << 20;
/// Three seconds at the usual rate: long enough to outlast a scene change. A page comes back from its file
/// in a few milliseconds.
constexpr int kFramesToKeepAnIdlePage = 180;

/// With DASKOR_MEASURE set, logs when each scene is first on the screen and what textures hold.
class Meter {
public:
    void AfterFrame(const std::string& scene, bool isSceneNew) {
        if (!_isOn) return;
        if (isSceneNew)
            Log::Info("{} on the screen {} ms after the start", scene, Device::MillisecondsSinceStart());
        const std::pair bytes(Gpu::TextureBytes(), Texture::HeldBytes());
        if (bytes == _lastBytes) return;
        Log::Info("textures: {:.1f} MiB on the device, {:.1f} MiB in main memory", bytes.first / kMebibyte,
                  bytes.second / kMebibyte);
        _lastBytes = bytes;
    }

private:
    bool _isOn = std::getenv("DASKOR_MEASURE") != nullptr;
    std::pair<int64_t, int64_t> _lastBytes;
};

}  // namespace

MainLoop::MainLoop(const std::string& title)
    : _display(std::make_shared<Display>(title, Window::Mode::Desktop)) {
    MeasureScreen();
}

void MainLoop::SetIcon(const Sprite& icon) {
    const Vec2Int topLeft = glm::round(icon.uv.At({0, 1}) * icon.texture->Size());
    const Vec2Int size = Vec2Int(glm::round(icon.uv.At({1, 0}) * icon.texture->Size())) - topLeft;
    _display->window.SetIcon(icon.texture->Read({topLeft.x, topLeft.y, size.x, size.y}));
}

void MainLoop::Run(Runtime& runtime) {
    Rendering::Get().SetDisplay(_display);
    _display->window.Show();
    Meter meter;
    std::string painted;  // the scene of the last frame
    for (FramePacer pacer; !runtime.IsQuitRequested();) {
        // Events are read after the sleep, so that a frame shows the latest of them.
        const float seconds = pacer.Wait(runtime.TargetFrameRate());
        PumpEvents(runtime);
        // A scene swaps at the end of a frame, so the one current now is the one this frame paints.
        const bool isSceneNew = painted != Scenes::Get().CurrentName();
        if (isSceneNew) painted = Scenes::Get().CurrentName();
        runtime.Step(seconds);
        // Once a new scene is painted, what only the old one painted goes at once, so that two scenes' pages
        // are not held together.
        Texture::ForgetIdlePages(isSceneNew ? 1 : kFramesToKeepAnIdlePage);
        meter.AfterFrame(painted, isSceneNew);
    }
}

void MainLoop::PumpEvents(Runtime& runtime) {
    for (const WindowEvent& event : _display->window.Poll()) {
        const auto touch = [&](PointerInput::Kind kind) {
            PointerQueue::Get().Push({kind, event.finger, event.position});
        };
        switch (event.kind) {
            case WindowEvent::Kind::Down: touch(PointerInput::Kind::Down); break;
            case WindowEvent::Kind::Move: touch(PointerInput::Kind::Move); break;
            case WindowEvent::Kind::Up: touch(PointerInput::Kind::Up); break;
            case WindowEvent::Kind::Cancel: touch(PointerInput::Kind::Cancel); break;
            case WindowEvent::Kind::Resize: MeasureScreen(); break;
            case WindowEvent::Kind::Quit: runtime.Quit(); break;
        }
    }
}

void MainLoop::MeasureScreen() {
    Screen::Set(ScreenInfo::For(_display->window.Fit(), _display->window.Dpi()));
}
