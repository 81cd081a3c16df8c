// What a class has said about itself in `Describe`, with its types erased. One schema serves
// loading, saving, copying and checking. Game code uses fields.h.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/json.h"

class SceneObject;

struct ReadContext {
    /// Saves pass over fields that they do not know; our own files may not have any.
    bool skipUnknownFields = false;
    /// The record being read already holds a base template's values, the required ones among them.
    bool overriding = false;
    /// Where paths start: plain ones, and those with a leading slash. Null outside a template.
    SceneObject* holder = nullptr;
    SceneObject* fileRoot = nullptr;

    /// For a value that starts from its defaults, such as an item of a list.
    ReadContext ForNewValue() const { return {skipUnknownFields, false, holder, fileRoot}; }
};

/// Which object of a copy stands for which of the original.
class CopyContext {
public:
    void Add(const Object& original, const Object& copy);
    /// Call once, between the last `Add` and the first `Map`.
    void Seal();
    /// A handle from outside the original stays as it is.
    ObjectHandle Map(ObjectHandle original) const;

private:
    std::vector<std::pair<ObjectHandle, ObjectHandle>> _pairs;  // sorted by the original's slot
};

/// One described member; `record` is an object of the class that described it.
class Field {
public:
    Field(std::string_view fieldName, bool isRequired) : name(fieldName), required(isRequired) {}
    virtual ~Field() = default;

    virtual void Read(void* record, const JsonValue& json, const ReadContext& context) const = 0;
    virtual void Write(const void* record, JsonWriter& writer) const = 0;
    virtual void Copy(void* to, const void* from, const CopyContext& context) const = 0;

    const std::string_view name;
    const bool required;
};

/// A method that a template may bind to an event.
struct Handler {
    std::string_view name;
    std::vector<const std::type_info*> parameters;
    std::function<void(Object&, std::span<const void* const>)> call;
    /// Both null unless the method has one parameter, of a type that JSON can give.
    std::shared_ptr<const void> (*readArgument)(const JsonValue&, const ReadContext&) = nullptr;
    std::shared_ptr<const void> (*copyArgument)(const void*, const CopyContext&) = nullptr;
};

class Schema {
public:
    /// Reads the members of `json` over what `record` holds.
    void Read(void* record, const JsonValue& json, const ReadContext& context) const;
    /// False when there is no field of that name.
    bool ReadField(void* record, std::string_view name, const JsonValue& json,
                   const ReadContext& context) const;
    /// Fails at the last of `sources` when none of them gives a required field.
    void CheckRequired(std::span<const JsonValue> sources) const;

    void Write(const void* record, JsonWriter& writer) const;
    void Copy(void* to, const void* from, const CopyContext& context) const;

    const Handler* FindHandler(std::string_view name) const;

private:
    template <class>
    friend class Fields;

    void WriteFields(const void* record, JsonWriter& writer) const;

    const Schema* _base = nullptr;
    void* (*_toBase)(const void*) = nullptr;
    std::vector<std::unique_ptr<const Field>> _fields;
    std::vector<Handler> _handlers;
};

/// The object or component at `path` that `accepts` takes; see "References" in docs/templates.md.
ObjectHandle ResolveReference(const JsonValue& path, const ReadContext& context, const std::type_info& type,
                              bool (*accepts)(Object&));

std::vector<BoundHandler> ReadBoundHandlers(const JsonValue& json, const ReadContext& context,
                                            std::vector<const std::type_info*> eventArguments);
