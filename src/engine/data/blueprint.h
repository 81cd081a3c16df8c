// A template's tree with all its bases laid under it, before any object is made. Values stay in the
// files that gave them, so that an error can name the right one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

struct Blueprint {
    /// What one file says about an object or a component.
    struct Source {
        JsonValue json;
        const Blueprint* fileRoot;
    };

    struct ComponentPlan {
        std::string key;
        const ComponentType* type;
        std::vector<Source> sources;  // bases first
        Ref<Component> made;
    };

    std::string name;
    std::vector<Source> sources;  // bases first
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<Blueprint>> children;
    Ref<SceneObject> made;

    static std::unique_ptr<Blueprint> From(const JsonValue& json);
};

/// The file of the template called `name`.
std::string TemplatePath(std::string_view name);
