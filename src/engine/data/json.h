// Reading and writing JSON without the parser's heavy header. Every value knows where it stands,
// so every complaint about it names the file and the place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Bad data: a file, template or save that is missing, broken or of the wrong shape.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a parsed text, which it keeps alive. Asking for the wrong kind is a `DataError`.
class JsonValue {
public:
    /// Comments are allowed. `source` is what errors call the text.
    static JsonValue Parse(std::string_view text, std::string_view source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    std::vector<JsonValue> Items() const;
    /// In the order written.
    std::vector<std::pair<std::string_view, JsonValue>> Members() const;
    std::optional<JsonValue> Find(std::string_view key) const;
    JsonValue Get(std::string_view key) const;

    /// The value as compact JSON text.
    std::string Dump() const;

    /// Throws a `DataError` that reads "<source>: <place>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : _document(std::move(document)), _value(&value) {}

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

/// Writes compact JSON. Commas come by themselves.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null() { Append("null"); }
    void Bool(bool value) { Append(value ? "true" : "false"); }
    void Integer(int64_t value);
    /// JSON has no infinity or NaN: they become the largest number and 0.
    void Number(double value);
    void Number(float value);
    void String(std::string_view value);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Append(std::string_view value);

    std::string _text;
    bool _needsComma = false;
};
