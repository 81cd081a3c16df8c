/*
 * Runs script actions from their JSON envelopes, one after another in a ScriptSequence or side by
 * side in a ScriptMultiAction. The Pause action stands for real work: it waits, writes its delay
 * to a shared list and then sets its status. The order in that list shows what ran and when it
 * ended.
 */
#include "tutorial/script/script_action.h"

#include "support/game.h"

using testing::ElementsAre;

namespace {

// Shared by all Pause actions, which are built from JSON and so can't be handed a list; Play
// clears it first.
std::vector<int> finished;

/// Waits `DelayMs`, and then ends as it is told.
struct Pause : ScriptAction {
    static void Describe(Fields<Pause>& fields) {
        // The base brings in DelayMs, so that Pause has only its own field to add.
        fields.Base<ScriptAction>();
        fields.Optional("Ends", &Pause::ends);
    }

    Task<> Run(std::any param, CancellationSource source) override {
        co_await ScriptAction::Run(param, source);
        co_await WaitMilliseconds(DelayMs, source.Token());
        // Noted after the wait, so the list gives the order of ending, not of starting.
        finished.push_back(DelayMs);
        if (ends == ScriptStatus::Complete) Complete();
        if (ends == ScriptStatus::Fail) Cancel();
    }

    ScriptActionJson ExportData() const override { return {"Pause", ToJson(*this)}; }

    ScriptStatus ends = ScriptStatus::Complete;
};

class Scripts : public GameTest {
protected:
    Scripts() {
        ScriptActionJson::Register<Pause>("Pause");
        ScriptActionJson::Register<ScriptMultiAction>(ScriptMultiAction::kKind);
    }

    static ScriptActionJson Wait(int milliseconds, std::string_view ends = "Complete") {
        return {"Pause", fmt::format(R"({{"DelayMs": {}, "Ends": "{}"}})", milliseconds, ends)};
    }

    static ScriptActionJson Together(std::vector<ScriptActionJson> children) {
        ScriptMultiAction multi;
        multi.ListActionJsons = std::move(children);
        return multi.ExportData();
    }

    ScriptStatus Play(const std::vector<ScriptActionJson>& envelopes) {
        finished.clear();
        // The sequence must outlive its run, which is why Play waits for the end before it
        // returns.
        ScriptSequence sequence(envelopes);
        const Task<ScriptStatus> run = sequence.Run();
        game.RunUntil([&] { return run.IsOver(); });
        return run.Result();
    }
};

TEST_F(Scripts, RunInOrderOrSideBySideUntilOneFails) {
    EXPECT_EQ(Play({Wait(300, "Processing"), Together({Wait(200), Wait(100)}), Wait(50)}),
              ScriptStatus::Complete);
    // The 100 comes before the 200 because the two run together, while the 50 waits for both.
    EXPECT_THAT(finished, ElementsAre(300, 100, 200, 50));
    // A child that ends without completing fails the group. Its sibling of 90 ms still finishes,
    // but the sequence stops there and the 50 never runs.
    EXPECT_EQ(Play({Together({Wait(20, "Processing"), Wait(90)}), Wait(50)}), ScriptStatus::Fail);
    EXPECT_THAT(finished, ElementsAre(20, 90));
    EXPECT_EQ(Wait(7).Deserialize<Pause>()->DelayMs, 7);
    EXPECT_FALSE(Together({}).Deserialize<ScriptMultiAction>());
}

TEST_F(Scripts, HandTheirOwnCancellationToTheirActions) {
    ScriptSequence sequence({Wait(5000), Wait(10)});
    const Task<ScriptStatus> run = sequence.Run();
    sequence.Cancel();
    game.Step();
    EXPECT_THROW(run.Result(), TaskCancelled);
    // Cancelling ends the task by an exception and leaves the status as it was.
    EXPECT_EQ(sequence.Status(), ScriptStatus::Processing);
}

TEST_F(Scripts, PassOverWhatTheyCannotRead) {
    ScriptActionJson deep = Wait(1);
    // Seventeen groups around one action are one more than the 16 allowed. The action would add a
    // 1 to the list if it ran.
    for (int i = 0; i < 17; ++i) deep = Together({deep});
    EXPECT_EQ(Play({{"Unknown", "{}"}, {"Pause", "{"}, deep, Wait(2)}), ScriptStatus::Complete);
    EXPECT_THAT(finished, ElementsAre(2));
    for (const char* error :
         {"No action  type Unknown", "Pause: parse error", "inside more than 16", "Has action is null"}) {
        game.ExpectError(error);
    }
}

}  // namespace
