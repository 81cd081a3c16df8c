// The holder of one saved model under one key: await `Load` once, then `Save` after each change.
#pragma once

#include <stdexcept>

#include "foundation/save/local_player_data.h"

class PlayerInterface {
public:
    virtual const std::string& GetKey() const = 0;
    /// The model as it would be handed to a backend service.
    virtual ModelView GetPlayFabModel() const = 0;
    /// Replaces the model by a deep copy of the fields of `value` that it has too. Does not save.
    virtual void SetPlayFabModel(ModelView value) = 0;
    virtual ModelView GetLocalModel() const = 0;

protected:
    ~PlayerInterface() = default;
};

template <std::derived_from<LocalBaseModel> T>
class PlayerBase : public Object, public PlayerInterface {
public:
    explicit PlayerBase(std::string modelKey) : _key(std::move(modelKey)) {}

    virtual Task<> Load() { _model = co_await LocalPlayerData::GetPlayerData<T>(_key); }
    virtual void Save() { LocalPlayerData::UpdatePlayerData(_key, Edit(), GetPlayFabModel()); }

    /// Throws before the end of `Load`.
    const T& Model() const {
        if (!_model) throw std::logic_error("\"" + _key + "\" is used before it is loaded");
        return *_model;
    }

    const std::string& GetKey() const final { return _key; }
    ModelView GetLocalModel() const override { return _model ? ModelView(*_model) : ModelView(); }
    ModelView GetPlayFabModel() const override { return GetLocalModel(); }
    void SetPlayFabModel(ModelView value) override {
        _model =
            FromJson<std::shared_ptr<T>>(JsonValue::Parse(value.Json(), _key), {.skipUnknownFields = true});
    }

protected:
    T& Edit() { return const_cast<T&>(Model()); }

private:
    std::string _key;
    std::shared_ptr<T> _model;
};
