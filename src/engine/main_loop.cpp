#include "engine/main_loop.h"

#include "engine/input/pointer_queue.h"
#include "engine/render/display.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "platform/frame_pacer.h"

MainLoop::MainLoop(const std::string& title)
    : _display(std::make_shared<Display>(title, Window::Mode::Desktop)) {
    MeasureScreen();
}

void MainLoop::SetIcon(const Sprite& icon) {
    const Vec2Int topLeft = glm::round(icon.uv.At({0, 1}) * icon.texture->Size());
    const Vec2Int size = Vec2Int(glm::round(icon.uv.At({1, 0}) * icon.texture->Size())) - topLeft;
    _display->window.SetIcon(icon.texture->Pixels().Crop({topLeft.x, topLeft.y, size.x, size.y}));
}

void MainLoop::Run(Runtime& runtime) {
    Rendering::Get().SetDisplay(_display);
    _display->window.Show();
    for (FramePacer pacer; !runtime.IsQuitRequested();) {
        // Events are read after the sleep, so that a frame shows the latest of them.
        const float seconds = pacer.Wait(runtime.TargetFrameRate());
        PumpEvents(runtime);
        runtime.Step(seconds);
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
