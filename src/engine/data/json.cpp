#include "engine/data/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

/// Far beyond any real file, and far below what the stack of a recursive reader can take.
constexpr int kMaxDepth = 128;

/// Places are worked out only for errors, so that good data does not pay for them.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& within) {
    if (&within == &wanted) return "";
    if (!within.is_structured()) return std::nullopt;
    for (const auto& item : within.items()) {
        const auto rest = PlaceOf(wanted, item.value());
        if (!rest) continue;
        if (within.is_object()) return fmt::format(".{}{}", item.key(), *rest);
        const auto name = item.value().find("name");
        const bool named = name != item.value().end() && name->is_string();
        return fmt::format("[{}]{}", named ? name->get<std::string>() : item.key(), *rest);
    }
    return std::nullopt;
}

template <class Real>
std::string FiniteText(Real value) {
    using Limits = std::numeric_limits<Real>;
    return fmt::format("{}", std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max()));
}

}  // namespace

struct JsonValue::Document {
    std::string source;
    Json root;
};

JsonValue JsonValue::Parse(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw DataError(fmt::format("{}: nested more than {} deep", source, kMaxDepth));
        return true;
    };
    auto document = std::make_shared<Document>();
    document->source = source;
    try {
        document->root = Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}:{}", source, message.substr(message.find(']') + 1)));
    }
    return {document, document->root};
}

bool JsonValue::IsNull() const {
    return _value->is_null();
}

bool JsonValue::IsBool() const {
    return _value->is_boolean();
}

bool JsonValue::IsNumber() const {
    return _value->is_number();
}

bool JsonValue::IsString() const {
    return _value->is_string();
}

bool JsonValue::IsArray() const {
    return _value->is_array();
}

bool JsonValue::IsObject() const {
    return _value->is_object();
}

bool JsonValue::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return _value->get<bool>();
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const {
    if (!_value->is_number_integer()) Fail("expected a whole number");
    const auto value = _value->get<int64_t>();
    const bool wrapped = _value->is_number_unsigned() && value < 0;
    if (wrapped || value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

double JsonValue::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return _value->get<double>();
}

float JsonValue::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

const std::string& JsonValue::AsString() const {
    if (!IsString()) Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<JsonValue> items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, JsonValue>> members;
    members.reserve(_value->size());
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, JsonValue(_document, value));
    }
    return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (name == key) return JsonValue(_document, value);
    }
    return std::nullopt;
}

JsonValue JsonValue::Get(std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::string JsonValue::Dump() const {
    return _value->dump();
}

void JsonValue::Fail(std::string_view problem) const {
    std::string place = PlaceOf(*_value, _document->root).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    throw DataError(
        fmt::format("{}: {}: {}", _document->source, place.empty() ? "top level" : place, problem));
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    _text += ':';
    _needsComma = false;
}

void JsonWriter::Integer(int64_t value) {
    Append(std::to_string(value));
}

void JsonWriter::Number(double value) {
    Append(FiniteText(value));
}

void JsonWriter::Number(float value) {
    Append(FiniteText(value));
}

void JsonWriter::String(std::string_view value) {
    Append(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    _text += bracket;
    _needsComma = true;
}

void JsonWriter::Append(std::string_view value) {
    if (std::exchange(_needsComma, true)) _text += ',';
    _text += value;
}
