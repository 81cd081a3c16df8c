/*
 * Lists the fields under which the store's own models are saved, and turns a viewed model into
 * JSON text.
 */
#include "foundation/save/local_base_model.h"

void LocalBaseModel::Describe(Fields<LocalBaseModel>& fields) {
    fields.Optional("Version", &LocalBaseModel::Version);
}

void PlayFabAccountModel::Describe(Fields<PlayFabAccountModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("PlayFabId", &PlayFabAccountModel::PlayFabId);
    fields.Optional("CustomId", &PlayFabAccountModel::CustomId);
    fields.Optional("LoginType", &PlayFabAccountModel::LoginType);
}

void DataVersion::Describe(Fields<DataVersion>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Time", &DataVersion::Time);
    fields.Optional("AppVersion", &DataVersion::AppVersion);
}

std::string ModelView::Json() const {
    JsonWriter writer;
    // The model and its schema are set together, so checking the model covers both. An empty view
    // gives a JSON null instead of following a null schema.
    _model ? _schema->Write(_model, writer) : writer.Null();
    return writer.Text();
}
