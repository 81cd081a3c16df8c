// Runs the game in a real window, in real time.
#pragma once

#include <memory>
#include <string>

class Runtime;
struct Display;
struct Sprite;

class MainLoop {
public:
    /// Opens the window, still hidden, and sets `Screen` by it; so make it before any scene.
    /// Throws a one-line error when there is no display.
    explicit MainLoop(const std::string& title);

    void SetIcon(const Sprite& icon);

    /// Shows the window and steps frames at the target rate until the game or the player asks to quit.
    void Run(Runtime& runtime);

private:
    void PumpEvents(Runtime& runtime);
    void MeasureScreen();

    std::shared_ptr<Display> _display;
};
