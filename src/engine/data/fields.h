// How a component or record declares, once, what templates and saves may set in it:
//
//     static void Describe(Fields<HealthBar>& fields) {
//         fields.Base<Bar>();                                         // if the base describes itself
//         fields.Required("_tranScale", &HealthBar::_tranScale);
//         fields.Optional("_autoHideDur", &HealthBar::_autoHideDur);
//         fields.Handler("Hide", &HealthBar::Hide);                   // bindable to an event
//     }
//
// `Instantiate` copies exactly the described fields; all other members start from their defaults.
// A class with nothing to add inherits its base's description. A field may be of any type that has
// a `Codec`.
#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/data/ordered_map.h"
#include "engine/data/schema.h"
#include "engine/math/math.h"

/// Specialise this to make a type usable as a field:
///
///     static void Read(T& value, const JsonValue& json, const ReadContext& context);
///     static void Write(const T& value, JsonWriter& writer);             // only if it is ever saved
///     static void Copy(T& to, const T& from, const CopyContext& context);  // only if `=` will not do
template <class T>
struct Codec {};

template <class T>
concept HasCodec = requires(T& value, const JsonValue& json) { Codec<T>::Read(value, json, ReadContext{}); };

[[noreturn]] void ThrowUnwritable(const std::type_info& type);

template <class T>
void WriteValue(const T& value, JsonWriter& writer) {
    if constexpr (requires { Codec<T>::Write(value, writer); }) {
        Codec<T>::Write(value, writer);
    } else {
        ThrowUnwritable(typeid(T));
    }
}

template <class T>
void CopyValue(T& to, const T& from, const CopyContext& context) {
    if constexpr (requires { Codec<T>::Copy(to, from, context); }) {
        Codec<T>::Copy(to, from, context);
    } else {
        to = from;
    }
}

/// A new `T` from its defaults and `json`.
template <class T>
T FromJson(const JsonValue& json, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(value, json, context.ForNewValue());
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteValue(value, writer);
    return writer.Text();
}

template <class T>
const Schema& SchemaOf();

template <class T>
class Fields {
public:
    explicit Fields(Schema& schema) : _schema(schema) {}

    template <class B>
        requires std::derived_from<T, B>
    void Base() {
        _schema._base = &SchemaOf<B>();
        _schema._toBase = [](const void* record) -> void* {
            return static_cast<B*>(static_cast<T*>(const_cast<void*>(record)));
        };
    }

    template <class Value, class Class>
    void Required(std::string_view name, Value Class::* member) {
        _schema._fields.emplace_back(new Member<Value>(name, true, member));
    }

    template <class Value, class Class>
    void Optional(std::string_view name, Value Class::* member) {
        _schema._fields.emplace_back(new Member<Value>(name, false, member));
    }

    /// The method takes nothing, the arguments of the event, or one argument given in the template.
    template <class Result, class Class, class... Parameters>
    void Handler(std::string_view name, Result (Class::*method)(Parameters...)) {
        ::Handler handler{name, {&typeid(Parameters)...}, {}};
        handler.call = [method](Object& target, std::span<const void* const> arguments) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                (static_cast<T&>(target).*
                 method)(*static_cast<const std::decay_t<Parameters>*>(arguments[I])...);
            }(std::index_sequence_for<Parameters...>{});
        };
        if constexpr (sizeof...(Parameters) == 1 && (HasCodec<std::decay_t<Parameters>> && ...)) {
            handler.readArgument = &ReadArgument<std::decay_t<Parameters>...>;
            handler.copyArgument = &CopyArgument<std::decay_t<Parameters>...>;
        }
        _schema._handlers.push_back(std::move(handler));
    }

private:
    template <class Value>
    class Member final : public Field {
        static_assert(HasCodec<Value>, "this type needs a Describe function or a Codec");

    public:
        Member(std::string_view fieldName, bool isRequired, Value T::* member)
            : Field(fieldName, isRequired), _member(member) {}

        void Read(void* record, const JsonValue& json, const ReadContext& context) const override {
            Codec<Value>::Read(static_cast<T*>(record)->*_member, json, context);
        }
        void Write(const void* record, JsonWriter& writer) const override {
            WriteValue(static_cast<const T*>(record)->*_member, writer);
        }
        void Copy(void* to, const void* from, const CopyContext& context) const override {
            CopyValue(static_cast<T*>(to)->*_member, static_cast<const T*>(from)->*_member, context);
        }

    private:
        Value T::* _member;
    };

    template <class Value>
    static std::shared_ptr<const void> ReadArgument(const JsonValue& json, const ReadContext& context) {
        return std::make_shared<const Value>(FromJson<Value>(json, context));
    }

    template <class Value>
    static std::shared_ptr<const void> CopyArgument(const void* original, const CopyContext& context) {
        auto copy = std::make_shared<Value>();
        CopyValue(*copy, *static_cast<const Value*>(original), context);
        return copy;
    }

    Schema& _schema;
};

template <class Describer>
Describer* DescriberOf(void (*)(Fields<Describer>&));

template <class T>
concept Described = requires { DescriberOf(&T::Describe); };

template <class T>
const Schema& SchemaOf() {
    static const Schema schema = [] {
        Schema described;
        Fields<T> fields(described);
        using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(fields);
        } else {
            fields.template Base<Describer>();
        }
        return described;
    }();
    return schema;
}

#include "engine/data/codecs.h"
