/*
 * Keeps parked tasks in two lists, one for the end of the frame, and resumes those that are due.
 * Posted calls and watched failures are swapped out before they are walked, so whatever is added
 * meanwhile waits for the next pass.
 */
#include "engine/task/scheduler.h"

#include <utility>

Scheduler& Scheduler::Get() {
    // Never destroyed: an owner with static lifetime may stop its tasks at any point of the exit.
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::Park(std::shared_ptr<TaskState> task, const FrameWait& wait) {
    (wait.atEndOfFrame ? _endOfFrameWaits : _waits).push_back({std::move(task), &wait});
}

void Scheduler::Post(std::function<void()> call) {
    _posted.push_back(std::move(call));
}

void Scheduler::WatchFailure(std::shared_ptr<TaskState> task, std::string ownerName) {
    _failures.push_back({std::move(task), std::move(ownerName)});
}

void Scheduler::RunWaits() {
    for (const auto& call : std::exchange(_posted, {})) call();
    ResumeDue(_waits);
}

void Scheduler::RunEndOfFrameWaits() {
    ResumeDue(_endOfFrameWaits);
}

void Scheduler::LogUnseenFailures() {
    for (const Failure& failure : std::exchange(_failures, {})) {
        if (failure.task->IsFailureSeen()) continue;
        try {
            std::rethrow_exception(failure.task->Failure());
        } catch (...) {
            LogFault(failure.ownerName);
        }
    }
}

void Scheduler::Clear() {
    LogUnseenFailures();
    TaskState::StopAll(*this);
    for (auto* list : {&_waits, &_endOfFrameWaits}) {
        for (const Parked& parked : std::exchange(*list, {})) parked.task->Stop();
    }
    _posted.clear();
}

void Scheduler::ResumeDue(std::vector<Parked>& parked) {
    // By index, since a resumed task parks again at the end of this list.
    for (size_t i = 0, count = parked.size(); i < count; ++i) {
        // A task that has ended may have taken its wait with it, so the wait is not read and the
        // task is resumed at once.
        if (parked[i].task->IsRunning() && !parked[i].wait->IsDue()) continue;
        // Emptying the entry first marks it for removal and keeps the task alive in a temporary,
        // even if parking moves the list.
        std::exchange(parked[i].task, nullptr)->Resume();
    }
    std::erase_if(parked, [](const Parked& entry) { return !entry.task; });
}
