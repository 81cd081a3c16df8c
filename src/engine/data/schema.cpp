#include "engine/data/schema.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/data/templates.h"

namespace {

uint32_t OriginalSlot(const std::pair<ObjectHandle, ObjectHandle>& pair) {
    return pair.first.slot;
}

/// Splits "left:right" at the colon; without one, all of it is the left.
std::pair<std::string_view, std::string_view> SplitAtColon(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

SceneObject& FindObject(std::string_view path, const JsonValue& where, const ReadContext& context) {
    if (path.starts_with('@')) {
        try {
            return *Templates::Get(path.substr(1));
        } catch (const DataError& error) {
            where.Fail(error.what());
        }
    }
    if (!context.holder) where.Fail("outside a template only \"@name\" can name an object");
    const Ref<SceneObject> found =
        path.starts_with('/') ? context.fileRoot->Find(path.substr(1)) : context.holder->Find(path);
    if (!found) where.Fail(fmt::format("no object at \"{}\"", path));
    return *found;
}

BoundHandler FindHandler(const JsonValue& call, const ReadContext& context) {
    auto [path, name] = SplitAtColon(call.AsString());
    if (name.empty()) std::swap(path, name);
    const size_t dot = name.rfind('.');
    const std::string_view typeName = dot == std::string_view::npos ? "" : name.substr(0, dot);

    for (const auto& component : FindObject(path, call, context).Components()) {
        if (!typeName.empty() && !component->Type().IsNamed(typeName)) continue;
        const Handler* handler = component->Type().schema().FindHandler(name.substr(dot + 1));
        if (handler) return {component->GetHandle(), handler, nullptr};
    }
    call.Fail(fmt::format("no handler \"{}\" at \"{}\"", name, path));
}

BoundHandler ReadBoundHandler(const JsonValue& json, const ReadContext& context,
                              const std::vector<const std::type_info*>& eventArguments) {
    BoundHandler binding = FindHandler(json.IsObject() ? json.Get("call") : json, context);
    const Handler& handler = *binding.handler;
    if (json.IsObject()) {
        if (!handler.readArgument) json.Fail(fmt::format("\"{}\" cannot be given an argument", handler.name));
        binding.argument = handler.readArgument(json.Get("with"), context.ForNewValue());
    } else if (!handler.parameters.empty() &&
               !std::ranges::equal(handler.parameters, eventArguments,
                                   [](auto* a, auto* b) { return *a == *b; })) {
        json.Fail(fmt::format("\"{}\" does not take the arguments of this event", handler.name));
    }
    return binding;
}

}  // namespace

void CopyContext::Add(const Object& original, const Object& copy) {
    _pairs.emplace_back(original.GetHandle(), copy.GetHandle());
}

void CopyContext::Seal() {
    std::ranges::sort(_pairs, {}, OriginalSlot);
}

ObjectHandle CopyContext::Map(ObjectHandle original) const {
    const auto pair = std::ranges::lower_bound(_pairs, original.slot, {}, OriginalSlot);
    return pair != _pairs.end() && pair->first == original ? pair->second : original;
}

void Schema::Read(void* record, const JsonValue& json, const ReadContext& context) const {
    for (const auto& [name, value] : json.Members()) {
        if (!ReadField(record, name, value, context) && !context.skipUnknownFields)
            value.Fail("unknown field");
    }
    if (!context.overriding) CheckRequired({&json, 1});
}

bool Schema::ReadField(void* record, std::string_view name, const JsonValue& json,
                       const ReadContext& context) const {
    for (const auto& field : _fields) {
        if (field->name != name) continue;
        field->Read(record, json, context);
        return true;
    }
    return _base && _base->ReadField(_toBase(record), name, json, context);
}

void Schema::CheckRequired(std::span<const JsonValue> sources) const {
    if (_base) _base->CheckRequired(sources);
    for (const auto& field : _fields) {
        const auto gives = [&](const JsonValue& source) { return source.Find(field->name).has_value(); };
        if (field->required && std::ranges::none_of(sources, gives)) {
            sources.back().Fail(fmt::format("\"{}\" is missing", field->name));
        }
    }
}

void Schema::Write(const void* record, JsonWriter& writer) const {
    writer.BeginObject();
    WriteFields(record, writer);
    writer.EndObject();
}

void Schema::WriteFields(const void* record, JsonWriter& writer) const {
    if (_base) _base->WriteFields(_toBase(record), writer);
    for (const auto& field : _fields) {
        writer.Key(field->name);
        field->Write(record, writer);
    }
}

void Schema::Copy(void* to, const void* from, const CopyContext& context) const {
    if (_base) _base->Copy(_toBase(to), _toBase(from), context);
    for (const auto& field : _fields) field->Copy(to, from, context);
}

const Handler* Schema::FindHandler(std::string_view name) const {
    const auto handler = std::ranges::find(_handlers, name, &Handler::name);
    if (handler != _handlers.end()) return &*handler;
    return _base ? _base->FindHandler(name) : nullptr;
}

ObjectHandle ResolveReference(const JsonValue& path, const ReadContext& context, const std::type_info& type,
                              bool (*accepts)(Object&)) {
    if (path.IsNull()) return {};
    const auto [objectPath, componentKey] = SplitAtColon(path.AsString());
    SceneObject& object = FindObject(objectPath, path, context);
    if (componentKey.empty() && accepts(object)) return object.GetHandle();

    const size_t hash = componentKey.find('#');
    const std::string_view typeName = componentKey.substr(0, hash);
    const std::string_view wanted = hash == std::string_view::npos ? "1" : componentKey.substr(hash + 1);
    int ordinal = 0;
    for (const auto& component : object.Components()) {
        if (!accepts(*component) || (!typeName.empty() && !component->Type().IsNamed(typeName))) continue;
        if (std::to_string(++ordinal) == wanted) return component->GetHandle();
    }
    path.Fail(fmt::format("no {} at \"{}\"", ShortTypeName(type), path.AsString()));
}

std::vector<BoundHandler> ReadBoundHandlers(const JsonValue& json, const ReadContext& context,
                                            std::vector<const std::type_info*> eventArguments) {
    std::vector<BoundHandler> handlers;
    for (const JsonValue& item : json.IsArray() ? json.Items() : std::vector{json}) {
        handlers.push_back(ReadBoundHandler(item, context, eventArguments));
    }
    return handlers;
}
