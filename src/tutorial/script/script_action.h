// Scripted actions that are stored as JSON envelopes and run one after another or side by side. The
// game registers no kind of them and runs none.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/task/waits.h"

NAMED_ENUM(ScriptStatus, Processing, Complete, Fail);

class ScriptAction;
using ScriptActionPtr = std::shared_ptr<ScriptAction>;

/// An envelope can make only a kind that has been registered.
struct ScriptActionJson {
    static void Describe(Fields<ScriptActionJson>& fields);

    /// Adds the kind, or replaces the one of that key.
    template <std::derived_from<ScriptAction> T>
    static void Register(std::string key) {
        Register(std::move(key), [](const JsonValue& json) -> ScriptActionPtr {
            return FromJson<std::shared_ptr<T>>(json, {.skipUnknownFields = true});
        });
    }

    /// An unknown kind, broken JSON and too deep a nest of multi-actions are logged and give null.
    /// `depth` is the number of multi-actions around the envelope.
    static ScriptActionPtr Deserialize(const std::string& key, const std::string& json, int depth = 0);
    ScriptActionPtr Deserialize() const { return Deserialize(Type, JsonData); }

    /// Null unless the kind's key is the full name of `T`. Throws when that key makes another class.
    template <std::derived_from<ScriptAction> T>
    std::shared_ptr<T> Deserialize() const {
        const ScriptActionPtr action = Type == FullTypeName(typeid(T)) ? Deserialize() : nullptr;
        return action ? std::shared_ptr<T>(action, &dynamic_cast<T&>(*action)) : nullptr;
    }

    std::string Type;
    std::string JsonData;

private:
    using Make = ScriptActionPtr (*)(const JsonValue&);

    static void Register(std::string key, Make make);

    /// The kinds by key, for the whole process.
    static inline std::map<std::string, Make> _dicTypes;
};

class ScriptAction : public Object {
public:
    static void Describe(Fields<ScriptAction>& fields);

    /// An override awaits this first, and sets how it went before it ends.
    virtual Task<> Run(std::any param, CancellationSource source);
    virtual void Complete() { _status = ScriptStatus::Complete; }
    virtual void Cancel() { _status = ScriptStatus::Fail; }
    virtual ScriptActionJson ExportData() const = 0;

    ScriptStatus Status() const { return _status; }

    /// Carried for the action's own use.
    int DelayMs = 0;

protected:
    int Depth() const { return _depth; }

private:
    friend struct ScriptActionJson;

    ScriptStatus _status = ScriptStatus::Processing;
    int _depth = 0;
};

/// Runs its children side by side, and fails unless each of them ends `Complete`.
class ScriptMultiAction : public ScriptAction {
public:
    static constexpr const char* kKind = "MultiActions";

    static void Describe(Fields<ScriptMultiAction>& fields);

    Task<> Run(std::any param, CancellationSource source) override;
    ScriptActionJson ExportData() const override { return {kKind, ToJson(*this)}; }

    std::vector<ScriptActionJson> ListActionJsons;
};

/// Runs actions in order until one ends `Fail`.
class ScriptSequence : public Object {
public:
    ScriptSequence() = default;
    explicit ScriptSequence(const std::vector<ScriptActionJson>& jsons) { AddLstJsons(jsons); }

    /// An envelope that gives no action leaves a null, which a run logs and passes over.
    void AddJson(const ScriptActionJson& json) { ListActions.push_back(json.Deserialize()); }
    void AddLstJsons(const std::vector<ScriptActionJson>& jsons);

    /// The actions get `source`, which is a new one if none is given.
    Task<ScriptStatus> Run(std::any param = {}, CancellationSource source = {});
    /// Takes effect before the next action: the run's task is then cancelled and the status stays.
    void Cancel() const { _cancelSource.Cancel(); }

    ScriptStatus Status() const { return _status; }
    void SetStatus(ScriptStatus status) { _status = status; }

    std::vector<ScriptActionPtr> ListActions;

private:
    ScriptStatus _status = ScriptStatus::Processing;
    CancellationSource _cancelSource;
};

/// Lets an action find the scene that is loaded.
class ScriptConnectWithCurrentScene : public Component {
public:
    static inline Ref<ScriptConnectWithCurrentScene> CurrentConnectWithSceneObj;

private:
    void OnCreate() override { CurrentConnectWithSceneObj = this; }
};
