// The test harness: the real runtime on a stepped clock, with a temporary save folder and a
// captured log. An error in the log that the test did not expect fails the test.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "platform/log.h"

class DrawList;
struct PointerInput;

class Game {
public:
    static constexpr float kFrame = 1.f / 60;
    /// Where the wall clock starts: noon on 1 January 2030.
    static constexpr double kStartOfTime = 1'893'499'200;

    /// Uses `saveFolder` if one is given, and then leaves it in place.
    explicit Game(std::string saveFolder = {});
    Game(const Game&) = delete;
    ~Game();

    void Step(int frames = 1, float secondsEach = kFrame);
    /// Steps whole frames until at least `seconds` have passed.
    void Run(float seconds);
    /// Steps until `done`, and throws when that takes more than `limit` seconds.
    void RunUntil(const std::function<bool()>& done, float limit = 10);

    /// A copy of a shipped template or of one under tests/fixtures/templates/.
    Ref<SceneObject> Spawn(std::string_view templateName, Ref<Transform> parent = {});
    /// A copy of a template written in the test.
    Ref<SceneObject> SpawnJson(std::string_view json, Ref<Transform> parent = {});
    /// Asks for a scene and steps until it has started.
    void LoadScene(std::string name);
    /// Adds a resource, such as "templates/thing.json", that hides any other of that path.
    void WriteAsset(std::string_view path, std::string_view content);

    /// Each name of "Battle/Card0" lies somewhere under the one before. An active match is preferred.
    Ref<SceneObject> TryFind(std::string_view path) const;
    /// Throws when there is none.
    SceneObject& Find(std::string_view path) const;
    template <class T>
    Ref<T> Find(std::string_view path) const {
        return Find(path).GetComponent<T>();
    }

    /// Where the middle of an interface object, or the position of any other, is on the screen.
    Vec2 PointOf(std::string_view path) const;
    /// Whether there is such an object, switched on and, if it is on a canvas, where the player can see it.
    /// What lies in front of it does not count, and neither does the colour of its own graphic.
    bool IsShown(std::string_view path) const;
    void RunUntilShown(std::string_view path, float limit = 10);
    /// Until it is also uncovered and input is not blocked.
    void RunUntilTouchable(std::string_view path, float limit = 10);

    // Each of these goes through the real input queue and hit test, and steps the frames it takes. Given a
    // path, it throws with the reason when the object is hidden, covered or out of a finger's reach.
    void Tap(std::string_view path) { Tap(Reach(path)); }
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(std::string_view path, float seconds) { Hold(Reach(path), seconds); }
    void Hold(Vec2 point, float seconds);
    void Drag(std::string_view path, Vec2 to, float seconds = 0.25f) { Drag(Reach(path), to, seconds); }
    /// In a straight line; the finger lifts while it moves, so a list glides on.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);

    // One input and one frame each. A finger lifts where it last was.
    void FingerDown(Vec2 point, int finger = 0);
    void FingerMove(Vec2 point, int finger = 0);
    void FingerUp(int finger = 0);
    void FingerCancel(int finger = 0);

    /// Resizes the window that the game believes it is in. It starts at 540 x 960, a screen of 1080 x 1920.
    void SetWindowSize(int width, int height);
    /// What would be drawn now. Good until the next call.
    const DrawList& Draw();
    /// Saves the picture as screens/<name>.png in the build folder. Where pictures cannot be painted it only
    /// builds the draw list.
    void Screenshot(std::string_view name);
    /// Opens a display off screen, for code that reads pictures back. False where they cannot be painted.
    bool EnablePictures();

    /// How many lines at `level` have held `text` so far.
    int CountLogged(LogLevel level, std::string_view text) const;
    /// Fails unless errors that hold `text` have been logged; those then count as expected.
    void ExpectError(std::string_view text);

    const std::string& SaveFolder() const { return _saveFolder; }

    /// Quits, and runs this test once more in a new process on the same save folder, `secondsLater`
    /// by the wall clock. The test fails if that run does. Nothing of the game may be used afterwards:
    ///
    ///     if (game.Restarts() == 0) {
    ///         Buy();
    ///         return game.Restart(Describe(), 60);
    ///     }
    ///     EXPECT_EQ(Describe(), game.NoteFromLastRun());
    void Restart(const std::string& note = {}, double secondsLater = 0);
    int Restarts() const { return _restarts; }
    const std::string& NoteFromLastRun() const { return _note; }

private:
    struct Line {
        LogLevel level;
        std::string text;
        bool expected = false;
    };

    /// The point at which to touch the object.
    Vec2 Reach(std::string_view path) const;
    void Send(const PointerInput& input);

    std::map<int, Vec2> _fingers;
    std::string _scratchFolder;
    std::string _saveFolder;
    int _restarts = 0;
    std::string _note;
    std::vector<Line> _log;
    std::unique_ptr<Runtime> _runtime;
};

/// The base of fixtures. A floor's own fixture adds its `Register...Components` call.
class GameTest : public testing::Test {
protected:
    Game game;
};
