// The one way to keep hold of an object across frames.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

/// Thrown by the use of a ref that is unset or whose target is destroyed.
struct DeadRefError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type, bool wasSet);

/// Names an object without owning it. False once the target is destroyed; using it then throws.
/// `T` is a class derived from `Object` or an interface that the target implements, and may be
/// incomplete until the ref is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target ? AsObject(*target).GetHandle() : ObjectHandle{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(Ref<U> other) : _handle(other.GetHandle()) {}

    /// The caller vouches that the handle names a `T` or nothing.
    static Ref FromHandle(ObjectHandle handle) {
        Ref ref;
        ref._handle = handle;
        return ref;
    }

    ObjectHandle GetHandle() const { return _handle; }

    explicit operator bool() const { return _handle.Resolve() != nullptr; }

    /// Null for a miss. Good until the end of the frame, never to be kept.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(_handle.Resolve());
        } else {
            return dynamic_cast<T*>(_handle.Resolve());
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            ThrowDeadRef(typeid(T), _handle.slot != 0);
        return *target;
    }

    T* operator->() const { return &**this; }

    /// The same target as a `U`, or a null ref when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_handle.Resolve()) ? Ref<U>::FromHandle(_handle) : Ref<U>();
    }

    /// Refs are equal when they were made from the same object, also after it is destroyed.
    friend bool operator==(Ref a, Ref b) { return a._handle == b._handle; }
    friend bool operator==(Ref ref, std::nullptr_t) { return !ref; }

private:
    static const Object& AsObject(T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object&>(target);
        }
    }

    ObjectHandle _handle;
};
