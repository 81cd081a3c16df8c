// Resumes waiting coroutines from the frame loop, and owns those that have no other owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/waits.h"

class Scheduler : public Object {
public:
    static Scheduler& Get();

    /// `wait` lives in the task's coroutine, so it is read only while the task runs.
    void Park(std::shared_ptr<TaskState> task, const FrameWait& wait);
    /// Runs `call` ahead of the next waits.
    void Post(std::function<void()> call);
    /// Logs the task's failure at the end of the frame unless somebody has awaited it by then.
    void WatchFailure(std::shared_ptr<TaskState> task, std::string ownerName);

    /// Both resume in the order the waits began.
    void RunWaits();
    void RunEndOfFrameWaits();
    void LogUnseenFailures();

    /// Stops the tasks without an owner and forgets every wait.
    void Clear();

    std::string LogName() const override { return "task"; }

private:
    struct Parked {
        std::shared_ptr<TaskState> task;
        const FrameWait* wait;
    };

    struct Failure {
        std::shared_ptr<TaskState> task;
        std::string ownerName;
    };

    static void ResumeDue(std::vector<Parked>& parked);

    std::vector<Parked> _waits;
    std::vector<Parked> _endOfFrameWaits;
    std::vector<std::function<void()>> _posted;
    std::vector<Failure> _failures;
};
