// The base of every saved model, and the store's own small models.
#pragma once

#include <string>

#include "engine/data/fields.h"

/// A model describes its saved fields after `fields.Base<LocalBaseModel>()`, all of them `Optional`
/// so that an older save still loads.
struct LocalBaseModel {
    /// How often the model has been written.
    int Version = 0;

    static void Describe(Fields<LocalBaseModel>& fields);
};

NAMED_ENUM(LoginType, None, CustomId, Apple, Google);

/// Who the player is at a backend service. The game itself talks to none.
struct PlayFabAccountModel : LocalBaseModel {
    std::string PlayFabId;
    std::string CustomId;
    ::LoginType LoginType = ::LoginType::None;

    static void Describe(Fields<PlayFabAccountModel>& fields);
};

/// When, and by which version of the game, something was written.
struct DataVersion : LocalBaseModel {
    std::string Time;
    std::string AppVersion;

    static void Describe(Fields<DataVersion>& fields);
};

/// A look at a model of any type, good while that model lives.
class ModelView {
public:
    ModelView() = default;
    template <Described T>
    ModelView(const T& model) : _model(&model), _schema(&SchemaOf<T>()) {}

    explicit operator bool() const { return _model != nullptr; }
    std::string Json() const;

private:
    const void* _model = nullptr;
    const Schema* _schema = nullptr;
};
