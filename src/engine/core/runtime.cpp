/*
 * Drives the game frame by frame: `Step` sets the clock, then runs world hooks, task waits and
 * system phases in a fixed order. Systems arrive through `Adopt` on first use, and `RunPhase` runs
 * those of one phase in order of arrival, logging a fault without stopping the rest. The
 * destructor takes down the world before the systems, so scene objects can still use them while
 * they end.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/task/scheduler.h"

namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(Options options) : _options(std::move(options)), _world(std::make_unique<World>()) {
    current = this;
    Time::Reset();
    Resources::SetFolders(_options.assetFolders);
}

Runtime::~Runtime() {
    _world->AnnounceQuit();
    _world.reset();
    Scheduler::Get().Clear();
    RunPhase(Phase::Save);
    // Last made, first gone: a system may rest on one that it asked for while it was being made.
    while (!_systems.empty()) {
        const Entry last = std::move(_systems.back());
        _systems.pop_back();
    }
    // Cleared last, because the save phase and dying systems may still call `Get`.
    current = nullptr;
}

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

void Runtime::Step(float realSeconds) {
    Scheduler& scheduler = Scheduler::Get();
    Time::BeginFrame(realSeconds);

    RunPhase(Phase::Input);
    _world->RunHook(kStartHook);
    RunFixedSteps();
    _world->RunHook(kUpdateHook, Time::Delta());
    scheduler.RunWaits();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunPhase(Phase::Triggers);
    _world->RunHook(kLateUpdateHook, Time::Delta());
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    scheduler.RunEndOfFrameWaits();
    _world->Sweep();
    RunPhase(Phase::Save);
    RunPhase(Phase::SceneSwap);

    scheduler.LogUnseenFailures();
}

ObjectHandle Runtime::Adopt(Phase phase, std::unique_ptr<System> system) {
    return _systems.emplace_back(phase, std::move(system)).system->GetHandle();
}

void Runtime::RunPhase(Phase phase) {
    // By index, since a system may be the first to use another.
    for (size_t i = 0; i < _systems.size(); ++i) {
        // Bound to the system rather than the entry, which moves if `Run` adopts another and the
        // vector grows.
        System& system = *_systems[i].system;
        if (_systems[i].phase == phase) Guarded(system, [&] { system.Run(); });
    }
}

void Runtime::RunFixedSteps() {
    // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
    // 0.01 for the next.
    for (_unspentFixedTime += Time::Delta(); _unspentFixedTime >= Time::kFixedStep;
         _unspentFixedTime -= Time::kFixedStep) {
        _world->RunHook(kFixedUpdateHook, Time::kFixedStep);
    }
}
