// The direct children of an object, in order.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace OrvoExtension {

inline std::vector<Ref<Transform>> GetAllChilds(const Transform& trans) {
    return trans.CopyOfChildren();
}

inline std::vector<Ref<SceneObject>> GetAllChilds(const SceneObject& go) {
    std::vector<Ref<SceneObject>> children;
    for (const Transform* child : go.GetTransform().Children()) children.emplace_back(child->GetObject());
    return children;
}

}  // namespace OrvoExtension
