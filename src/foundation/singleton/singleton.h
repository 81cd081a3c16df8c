// The bases through which managers are reached. `T` is the deriving class itself.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "platform/log.h"

/// A manager that a scene or the services template places. Asking for it never makes one.
template <class T>
class ManualSingletonMono : public Component {
public:
    /// Null once the game is quitting, and with a warning when there is none.
    static Ref<T> Instance() {
        if (_applicationIsQuitting) return {};
        if (!_instance) Log::Warning("Cannot find Object with type {}", FullTypeName(typeid(T)));
        return _instance;
    }

    /// For callers that can do without the manager and want no warning.
    static bool IsInstanceValid() { return static_cast<bool>(_instance); }

protected:
    // An override of one of these calls it first. A duplicate's own steps still run: it is removed
    // only at the end of the frame.

    void OnCreate() override {
        if (_instance) {
            Log::Warning("Already has intsance of {}", FullTypeName(typeid(T)));
            return DestroyComponent();
        }
        _instance = static_cast<T*>(this);
        _applicationIsQuitting = false;  // a benchmark runs one game after another
    }

    void OnDestroy() override {
        if (_instance.GetHandle() == GetHandle()) _instance = nullptr;
    }

    void OnApplicationQuit() override { _applicationIsQuitting = true; }

private:
    static inline Ref<T> _instance;
    static inline bool _applicationIsQuitting = false;
};

/// A manager without a scene object, made on first use and kept for the whole process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) _instance = new T;
        return *_instance;
    }

private:
    // Never released, so that it cannot be destroyed after things that it names.
    static inline T* _instance = nullptr;
};
