/*
 * Runs coroutines that belong to a component and checks when they resume, end, fail or are
 * cancelled. A Worker supplies the coroutines and records what happened in its step count and
 * outcome text. The tests start them, advance the game by frames, then read those two fields and
 * the task handles.
 */
#include "engine/core/time.h"
#include "engine/task/waits.h"
#include "support/game.h"

namespace {

struct Worker : Component {
    Task<int> Answer(float seconds, CancellationToken token = {}) {
        co_await WaitSeconds(seconds, token);
        ++steps;
        co_return 42;
    }

    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("broke");
    }

    // The callback runs before the step is counted, so a callback that stops the routine still
    // lets that one step count.
    Routine Tick(std::function<void()> each) {
        for (;;) {
            co_await NextFrame();
            each();
            ++steps;
        }
    }

    Task<> Await(TaskHandle other) {
        try {
            co_await other;
            outcome = "done";
        } catch (const std::exception& error) {
            outcome = error.what();
        }
    }

    int steps = 0;
    std::string outcome;
};

class Tasks : public GameTest {
protected:
    static Ref<Worker> Hire() { return SceneObject::Create("Worker")->AddComponent<Worker>(); }

    Ref<Worker> worker = Hire();
};

TEST_F(Tasks, WaitInGameOrRealTime) {
    Time::SetScale(0.5f);
    const Task<int> scaled = worker->Answer(1);
    const Task<> real = AsTask(WaitRealSeconds(1));
    // At 0.02 s a frame, 50 frames make one real second but half a scaled one, so the scaled wait
    // needs 100.
    game.Step(49, 0.02f);
    EXPECT_TRUE(real.IsRunning());
    game.Step(1, 0.02f);
    EXPECT_TRUE(real.Succeeded());
    game.Step(49, 0.02f);
    EXPECT_TRUE(scaled.IsRunning());
    game.Step(1, 0.02f);
    EXPECT_EQ(scaled.Result(), 42);
}

TEST_F(Tasks, EndWithTheirOwnerAndCancelThoseWhoWait) {
    const Ref<Worker> other = Hire();
    worker->Await(other->Answer(1));
    other->GetObject().Destroy();
    game.Run(2);
    // The end of the awaited task's owner reaches the waiter as an exception, whose text Await
    // keeps.
    EXPECT_EQ(worker->outcome, "task cancelled");
    EXPECT_EQ(TaskState::CoroutineCount(), 0u);
}

TEST_F(Tasks, RunOnWhileTheObjectIsOffWhereRoutinesStop) {
    const Routine routine = worker->Tick([] {});
    const Task<int> task = worker->Answer(0.5f);
    worker->GetObject().SetActive(false);
    game.Run(1);
    worker->GetObject().SetActive(true);
    game.Step();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(task.Succeeded());
    // The one step is Answer's; Tick was switched off before its first frame came.
    EXPECT_EQ(worker->steps, 1);
}

TEST_F(Tasks, MayStopThemselvesOrDestroyTheirOwner) {
    Routine routine;
    routine = worker->Tick([&] { std::exchange(routine, {}).Stop(); });
    const Ref<Worker> doomed = Hire();
    doomed->Tick([doomed] { doomed->GetObject().DestroyNow(); });
    game.Step(3);
    EXPECT_EQ(worker->steps, 1);
    EXPECT_EQ(TaskState::CoroutineCount(), 0u);
}

TEST_F(Tasks, HandAFailureToTheirWaiterOrElseToTheLog) {
    worker->Await(WhenAll({worker->Fail(), worker->Answer(0.1f)}));
    game.Run(0.2f);
    EXPECT_EQ(worker->outcome, "broke");
    // Answer still counted its step, so the failure beside it in WhenAll did not stop it.
    EXPECT_EQ(worker->steps, 1);
    EXPECT_EQ(game.CountLogged(LogLevel::Error, ""), 0);

    worker->Fail();
    game.Step();
    game.ExpectError("/Worker (Worker): broke");
}

TEST_F(Tasks, EndQuietlyWhenCancelled) {
    const CancellationSource source;
    const Task<size_t> first = WhenAny({worker->Answer(5), worker->Answer(9, source.Token())});
    source.Cancel();
    game.Step();
    // The result is the index of the task that ended first, and a cancelled task counts as ended.
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_EQ(worker->steps, 0);
}

TEST_F(Tasks, CancelDelayedCallsAlone) {
    CallAfter(*worker, 0.1f, [&] { worker->steps += 10; });
    worker->Answer(0.1f);
    CancelDelayedCalls(*worker);
    CallAfter(*worker, 0.1f, [&] { worker->steps += 100; });
    game.Run(0.2f);
    // Answer adds 1 and the later call 100; the missing 10 is the cancelled call.
    EXPECT_EQ(worker->steps, 101);
}

}  // namespace
