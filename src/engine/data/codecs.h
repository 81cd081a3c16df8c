// The JSON forms of the common field types. Included by fields.h.
#pragma once

#include "engine/data/fields.h"

template <>
struct Codec<bool> {
    static void Read(bool& value, const JsonValue& json, const ReadContext&) { value = json.AsBool(); }
    static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
};

template <std::integral T>
    requires(std::is_signed_v<T> || sizeof(T) < sizeof(int64_t))
struct Codec<T> {
    static void Read(T& value, const JsonValue& json, const ReadContext&) {
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(T value, JsonWriter& writer) { writer.Integer(value); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const JsonValue& json, const ReadContext&) { value = json.AsFloat(); }
    static void Write(float value, JsonWriter& writer) { writer.Number(value); }
};

template <>
struct Codec<double> {
    static void Read(double& value, const JsonValue& json, const ReadContext&) { value = json.AsDouble(); }
    static void Write(double value, JsonWriter& writer) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const JsonValue& json, const ReadContext&) {
        value = json.AsString();
    }
    static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
};

/// `[x, y]`
template <>
struct Codec<Vec2> {
    static void Read(Vec2& value, const JsonValue& json, const ReadContext&);
};

/// `[x, y]`
template <>
struct Codec<Vec2Int> {
    static void Read(Vec2Int& value, const JsonValue& json, const ReadContext&);
};

/// `[x, y, z]`, or `[x, y]` to leave z as it is.
template <>
struct Codec<Vec3> {
    static void Read(Vec3& value, const JsonValue& json, const ReadContext&);
};

/// `[x, y, width, height]`
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const JsonValue& json, const ReadContext&);
};

/// `"#rrggbb"` or any other form that `Color::Parse` reads.
template <>
struct Codec<Color> {
    static void Read(Color& value, const JsonValue& json, const ReadContext&);
};

int ReadEnum(const EnumTable& table, const JsonValue& json);

/// A name; for flags a list of names. A value without a name is kept as its number.
template <NamedEnum E>
struct Codec<E> {
    static void Read(E& value, const JsonValue& json, const ReadContext&) {
        value = static_cast<E>(ReadEnum(TableOf(value), json));
    }
    static void Write(E value, JsonWriter& writer) {
        const auto name = TableOf(value).NameOf(static_cast<int>(value));
        name ? writer.String(*name) : writer.Integer(static_cast<int>(value));
    }
};

/// An object of the record's fields. Those it leaves out keep their values.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const JsonValue& json, const ReadContext& context) {
        SchemaOf<T>().Read(&value, json, context);
    }
    static void Write(const T& value, JsonWriter& writer) { SchemaOf<T>().Write(&value, writer); }
    static void Copy(T& to, const T& from, const CopyContext& context) {
        SchemaOf<T>().Copy(&to, &from, context);
    }
};

/// What `optional` and `shared_ptr` have in common: null, or a value that is read and copied whole.
template <class Holder, class T, Holder (*kMake)()>
struct NullableCodec {
    static void Read(Holder& value, const JsonValue& json, const ReadContext& context) {
        if (json.IsNull()) return value.reset();
        const bool isNew = !value;
        if (isNew) value = kMake();
        Codec<T>::Read(*value, json, isNew ? context.ForNewValue() : context);
    }
    static void Write(const Holder& value, JsonWriter& writer) {
        value ? WriteValue(*value, writer) : writer.Null();
    }
    static void Copy(Holder& to, const Holder& from, const CopyContext& context) {
        if (!from) return to.reset();
        to = kMake();
        CopyValue(*to, *from, context);
    }
};

template <class T>
std::optional<T> MakeOptional() {
    return T{};
}

template <class T>
std::shared_ptr<T> MakeShared() {
    return std::make_shared<T>();
}

template <HasCodec T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T, &MakeOptional<T>> {};

/// A copy gets a record of its own. Assets that copies share are `shared_ptr<const T>`.
template <Described T>
    requires(!std::is_const_v<T>)
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T, &MakeShared<T>> {};

/// A list replaces the whole of the one it is read over.
template <HasCodec T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const JsonValue& json, const ReadContext& context) {
        values.clear();
        for (const JsonValue& item : json.Items()) values.push_back(FromJson<T>(item, context));
    }
    static void Write(const std::vector<T>& values, JsonWriter& writer) {
        writer.BeginArray();
        for (const T& value : values) WriteValue(value, writer);
        writer.EndArray();
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyContext& context) {
        to.clear();
        to.reserve(from.size());
        for (const T& value : from) {
            T copy{};
            CopyValue(copy, value, context);
            to.push_back(std::move(copy));
        }
    }
};

/// An object, replacing the whole map. Keys are texts, integers or named enumerations.
template <class Key, HasCodec Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const JsonValue& json, const ReadContext& context) {
        map.clear();
        for (const auto& [key, value] : json.Members())
            map[ReadKey(key, value)] = FromJson<Value>(value, context);
    }
    static void Write(const OrderedMap<Key, Value>& map, JsonWriter& writer) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(KeyText(key));
            WriteValue(value, writer);
        }
        writer.EndObject();
    }
    static void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from,
                     const CopyContext& context) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, context);
    }

private:
    static Key ReadKey(std::string_view text, const JsonValue& where) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return Key(text);
        } else if constexpr (NamedEnum<Key>) {
            if (const auto key = EnumFromName<Key>(text)) return *key;
            where.Fail("unknown key");
        } else {
            return FromJson<Key>(JsonValue::Parse(text, "key"));
        }
    }

    static std::string KeyText(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else if constexpr (NamedEnum<Key>) {
            return EnumName(key);
        } else {
            return std::to_string(key);
        }
    }
};

/// A path, or null. `T` must be complete where the field is described.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const JsonValue& json, const ReadContext& context) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        ref = Ref<T>::FromHandle(ResolveReference(json, context, typeid(T), accepts));
    }
    static void Copy(Ref<T>& to, Ref<T> from, const CopyContext& context) {
        to = Ref<T>::FromHandle(context.Map(from.GetHandle()));
    }
};

/// `"path:Handler"`, `{"call": "path:Handler", "with": argument}`, or a list of those.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(EventBase& event, const JsonValue& json, const ReadContext& context) {
        event.SetBound(ReadBoundHandlers(json, context, {&typeid(Args)...}));
    }
    static void Copy(EventBase& to, const EventBase& from, const CopyContext& context) {
        to.CopyBound(from, context);
    }
};
