// While it is enabled, what its object draws has no colour.
#pragma once

#include "engine/core/scene_object.h"

class GrayscaleEffect final : public Component {
public:
    /// Cheap enough to ask of everything that is drawn.
    static bool IsOn(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
};
