/*
 * Turns stored envelopes into actions and runs them. `Deserialize` looks up the maker by key and
 * notes the nesting depth; a multi-action uses it to build its children when run, and a sequence
 * awaits its actions in turn. Results travel through each action's status rather than its task.
 */
#include "tutorial/script/script_action.h"

#include <algorithm>

#include "platform/log.h"

namespace {

constexpr int kMaxDepth = 16;

}  // namespace

void ScriptActionJson::Describe(Fields<ScriptActionJson>& fields) {
    fields.Optional("Type", &ScriptActionJson::Type);
    fields.Optional("JsonData", &ScriptActionJson::JsonData);
}

void ScriptActionJson::Register(std::string key, Make make) {
    _dicTypes[std::move(key)] = make;
}

ScriptActionPtr ScriptActionJson::Deserialize(const std::string& key, const std::string& json, int depth) {
    // Checked first because `at` would throw an exception that the handler for `DataError` below
    // does not catch.
    if (!_dicTypes.contains(key)) {
        Log::Error("No action  type {}", key);
        return nullptr;
    }
    try {
        const JsonValue value = JsonValue::Parse(json, key);
        // Bounds the nesting: depth 16 still passes, 17 is refused.
        if (depth > kMaxDepth) value.Fail(fmt::format("inside more than {} multi-actions", kMaxDepth));
        const ScriptActionPtr action = _dicTypes.at(key)(value);
        // A multi-action adds 1 to this for its children, which is how the limit is reached.
        if (action) action->_depth = depth;
        return action;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

void ScriptAction::Describe(Fields<ScriptAction>& fields) {
    fields.Optional("DelayMs", &ScriptAction::DelayMs);
}

Task<> ScriptAction::Run(std::any, CancellationSource) {
    // Resets the result of an earlier run, so an override must await this before it sets its own.
    _status = ScriptStatus::Processing;
    return {};
}

void ScriptMultiAction::Describe(Fields<ScriptMultiAction>& fields) {
    fields.Base<ScriptAction>();
    fields.Optional("ListActionJsons", &ScriptMultiAction::ListActionJsons);
}

Task<> ScriptMultiAction::Run(std::any param, CancellationSource source) {
    co_await ScriptAction::Run(param, source);
    std::vector<ScriptActionPtr> children;
    std::vector<TaskHandle> runs;
    for (const ScriptActionJson& json : ListActionJsons) {
        const ScriptActionPtr child = ScriptActionJson::Deserialize(json.Type, json.JsonData, Depth() + 1);
        // `children` keeps the actions alive while their tasks run, and allows their status to be
        // read afterwards.
        if (child) runs.push_back(children.emplace_back(child)->Run(param, source));
    }
    co_await WhenAll(std::move(runs));
    const auto isComplete = [](const ScriptActionPtr& child) {
        return child->Status() == ScriptStatus::Complete;
    };
    // Envelopes that gave null are not in `children` and do not count; with no children at all the
    // result is `Complete`.
    std::ranges::all_of(children, isComplete) ? Complete() : Cancel();
}

void ScriptSequence::AddLstJsons(const std::vector<ScriptActionJson>& jsons) {
    for (const ScriptActionJson& json : jsons) AddJson(json);
}

Task<ScriptStatus> ScriptSequence::Run(std::any param, CancellationSource source) {
    // Kept so that `Cancel` reaches the run in progress.
    _cancelSource = source;
    // By index, since an action may add to the list.
    for (size_t i = 0; i < ListActions.size(); ++i) {
        source.ThrowIfCancelled();
        // A copy of the pointer, which stays valid if the list grows during the run.
        const ScriptActionPtr action = ListActions[i];
        if (!action) {
            Log::Error("Has action is null");
            continue;
        }
        co_await action->Run(param, source);
        // Only `Fail` stops the sequence; an action still `Processing` when its task ends lets the
        // next one start.
        if (action->Status() == ScriptStatus::Fail) co_return _status = ScriptStatus::Fail;
    }
    co_return _status = ScriptStatus::Complete;
}
