// The base of a manager that finds or makes its own scene object on first use.
#pragma once

#include "engine/core/type_name.h"
#include "engine/core/world.h"

template <class T>
class SingletonMono : public Component {
public:
    static Ref<T> Instance() {
        if (!singleton) singleton = FindOrMake();
        return singleton;
    }

    static bool IsInstanceValid() { return static_cast<bool>(singleton); }

    /// Gives the object the plain name of `T`. The registration stays.
    void Clear() { GetObject().SetName(ShortTypeName(typeid(T))); }

private:
    static Ref<T> FindOrMake() {
        const std::vector<Ref<T>> found = World::Get().FindAll<T>();
        if (!found.empty()) return found.front();
        return SceneObject::Create("[@" + ShortTypeName(typeid(T)) + "]")->template AddComponent<T>();
    }

    static inline Ref<T> singleton;
};
