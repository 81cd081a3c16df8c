/*
 * Implements the life of the harness, its clock, its object lookup and its log checks. The waiting
 * methods all advance the game through Step, so nothing moves between calls. Captured lines gather
 * in one list: ExpectError marks those a test has accounted for, and the destructor reports the
 * errors left unmarked. Restart passes its state through environment variables to a second process
 * running the same test, whose constructor reads them back.
 */
#include "support/game.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/components.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/templates.h"
#include "engine/math/random.h"
#include "engine/render/display.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/task/scheduler.h"

namespace fs = std::filesystem;

namespace {

// What one run of a test hands to the next through the environment.
constexpr const char* kSaveVariable = "DASKOR_TEST_SAVE";
constexpr const char* kRestartsVariable = "DASKOR_TEST_RESTARTS";
constexpr const char* kClockVariable = "DASKOR_TEST_CLOCK";
constexpr const char* kNoteVariable = "DASKOR_TEST_NOTE";

std::string Inherited(const char* variable, std::string fallback = {}) {
    const char* value = std::getenv(variable);
    return value ? value : fallback;
}

// Starts this same executable with a filter for the one test and waits for it. The child gets the
// current environment, which carries the handover. Only a normal exit with code 0 leaves a status
// of 0, so a crash counts as a failure too.
bool PassesInNewProcess(const testing::TestInfo& test) {
    std::string program = fs::read_symlink("/proc/self/exe");
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    char* const arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::string MakeScratchFolder() {
    std::string path = fs::temp_directory_path() / "daskor_test_XXXXXX";
    // The call replaces the six X in place, so afterwards the string holds the real name of the
    // new folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

/// Direct children are tried before anything deeper.
Ref<SceneObject> FindUnder(const Transform& parent, std::string_view path, Search search) {
    // Without a slash this is npos; substr then yields the whole path, which is the last name to
    // match.
    const size_t slash = path.find('/');
    // An inactive child closes its whole branch to an active search, since neither loop below goes
    // into it.
    const auto isSearched = [search](const Transform* child) {
        return search == Search::All || child->GetObject().IsActive();
    };
    for (const Transform* child : parent.Children()) {
        if (!isSearched(child) || child->GetObject().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child->GetObject();
        // If this child matches the first name but holds no match for the rest, the loop goes on
        // to siblings of the same name.
        if (const auto found = FindUnder(*child, path.substr(slash + 1), search)) return found;
    }
    // Looks for the whole path again one level down, which is what lets names in a path skip
    // levels.
    for (const Transform* child : parent.Children()) {
        if (const auto found = isSearched(child) ? FindUnder(*child, path, search) : nullptr) return found;
    }
    return {};
}

}  // namespace

// A given save folder wins over an inherited one, and that over a folder inside the scratch
// folder. The scratch folder must be declared, and so initialised, before the save folder that is
// built from it.
Game::Game(std::string saveFolder)
    : _scratchFolder(MakeScratchFolder()),
      _saveFolder(saveFolder.empty() ? Inherited(kSaveVariable, _scratchFolder + "/save") : saveFolder),
      _restarts(std::stoi(Inherited(kRestartsVariable, "0"))),
      _note(Inherited(kNoteVariable)) {
    fs::create_directories(_saveFolder);
    // Set before the runtime exists so that errors from its start are captured too. The sink holds
    // this object, so the destructor has to take it away again.
    Log::SetSink(
        [this](LogLevel level, std::string_view text) { _log.push_back({level, std::string(text)}); });
    _runtime = std::make_unique<Runtime>(Runtime::Options{
        .assetFolders = {_scratchFolder + "/assets", DASKOR_FIXTURE_FOLDER, DASKOR_BUILD_FOLDER "/assets"},
        .saveFolder = _saveFolder});
    Time::SetWallClock(_restarts == 0 ? kStartOfTime : std::stod(Inherited(kClockVariable)));
    GlobalRandom().Seed(1);
    SetWindowSize(540, 960);
    RegisterEngineComponents();
}

Game::~Game() {
    // The runtime goes while the sink is still in place, so errors logged during shutdown also
    // reach the check below.
    _runtime.reset();
    Log::SetSink({});
    for (const Line& line : _log) {
        if (line.level == LogLevel::Error && !line.expected) ADD_FAILURE() << "Logged error: " << line.text;
    }
    std::error_code ignored;
    fs::remove_all(_scratchFolder, ignored);
}

void Game::Restart(const std::string& note, double secondsLater) {
    const std::pair<const char*, std::string> handover[] = {
        {kSaveVariable, _saveFolder},
        {kRestartsVariable, std::to_string(_restarts + 1)},
        {kClockVariable, std::to_string(Time::WallClock() + secondsLater)},
        {kNoteVariable, note}};
    // The clock has been read by now, and the runtime must be gone before the child opens the same
    // save folder.
    _runtime.reset();

    for (const auto& [variable, value] : handover) setenv(variable, value.c_str(), 1);
    EXPECT_TRUE(PassesInNewProcess(*testing::UnitTest::GetInstance()->current_test_info()))
        << "after restart " << _restarts + 1;
    // Otherwise the next game made in this process would take itself for a restarted one.
    for (const auto& [variable, value] : handover) unsetenv(variable);
}

void Game::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) _runtime->Step(secondsEach);
}

void Game::Run(float seconds) {
    // Keeps a quotient a hair above a whole number from costing an extra frame: 0.5 s gives 30
    // frames, while 0.51 s gives 30.6 and so 31. Zero seconds gives no frame.
    constexpr float kRoundingNoise = 1e-3f;
    Step(TruncateToInt(std::ceil(seconds / kFrame - kRoundingNoise)));
}

void Game::RunUntil(const std::function<bool()>& done, float limit) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const double end = Time::RealNow() + limit; !done(); Step()) {
        if (Time::RealNow() > end) throw std::runtime_error(fmt::format("still waiting after {} s", limit));
    }
}

Ref<SceneObject> Game::Spawn(std::string_view templateName, Ref<Transform> parent) {
    return Instantiate(Templates::Get(templateName), parent);
}

Ref<SceneObject> Game::SpawnJson(std::string_view json, Ref<Transform> parent) {
    return Instantiate(Templates::Build(JsonValue::Parse(json, "test")), parent);
}

void Game::LoadScene(std::string name) {
    const Task<> load = Scenes::Get().Load(std::move(name));
    RunUntil([&] { return load.IsOver(); });
    load.Result();
    Step();
}

void Game::WriteAsset(std::string_view path, std::string_view content) {
    const fs::path file = fs::path(_scratchFolder) / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

Ref<SceneObject> Game::TryFind(std::string_view path) const {
    // The active pass covers both roots before the second begins, so an active object in the scene
    // wins over an inactive one under the kept root.
    for (const Search search : {Search::Active, Search::All}) {
        for (const Transform* root : {&World::Get().KeptRoot(), &World::Get().SceneRoot()}) {
            if (const auto found = FindUnder(*root, path, search)) return found;
        }
    }
    return {};
}

SceneObject& Game::Find(std::string_view path) const {
    const Ref<SceneObject> found = TryFind(path);
    if (!found) throw std::runtime_error(fmt::format("no object at \"{}\"", path));
    return *found;
}

void Game::SetWindowSize(int width, int height) {
    Screen::Set(ScreenInfo::For(ScreenFit::Into({width, height})));
}

const DrawList& Game::Draw() {
    return Rendering::Get().BuildDrawList();
}

void Game::Screenshot(std::string_view name) {
    EnablePictures();
    const std::optional<Bitmap> picture = Rendering::Get().Screenshot();
    if (!picture) return;
    const fs::path file = fmt::format("{}/screens/{}.png", DASKOR_BUILD_FOLDER, name);
    fs::create_directories(file.parent_path());
    picture->SavePng(file);
}

bool Game::EnablePictures() {
    Rendering& rendering = Rendering::Get();
    // The OpenGL driver does not pass the leak checker.
#ifndef DASKOR_SANITIZE
    if (!rendering.HasDisplay())
        rendering.SetDisplay(std::make_shared<Display>("Test", Window::Mode::Offscreen));
#endif
    return rendering.HasDisplay();
}

int Game::CountLogged(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_log, [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    }));
}

void Game::ExpectError(std::string_view text) {
    // Comes first so that failures logged by this call can still be matched below.
    Scheduler::Get().LogUnseenFailures();
    bool found = false;
    for (Line& line : _log) {
        // Lines that are already expected are passed over, so a second call with the same text
        // needs a new error. One call marks all current matches, not just the first.
        if (line.level != LogLevel::Error || line.expected || line.text.find(text) == std::string::npos)
            continue;
        found = line.expected = true;
    }
    if (!found) ADD_FAILURE() << "No error was logged that holds: " << text;
}
