// The small components that a building's template carries beside `Building`.
#pragma once

#include "engine/core/scene_object.h"

/// A new building grows from nothing while it hops, and lands in a puff of smoke.
class BuildingSpawnEffect : public Component {
public:
    static void Describe(Fields<BuildingSpawnEffect>& fields);

    /// `unit` ends where, and as large as, it is now.
    void PlaySpawnEffect(Ref<SceneObject> unit);

private:
    Ref<SceneObject> _fxSmoke;
    float _scaleDuration = 0.5f;
    float _floatUpY = 1;
    float _floatDuration = 0.5f;
    float _fallDuration = 0.2f;
};

/// Holds how full a building's gauge is drawn.
class BuildingSlider : public Component {
public:
    /// Drawing properties by name.
    using Material = OrderedMap<std::string, float>;

    static void Describe(Fields<BuildingSlider>& fields);

    void SetValue(float value) { _mat["_FillAmount"] = value; }

private:
    Material _mat;
};

/// Marks the object by which a building is touched.
class BuildingInteractionArea : public Component {};
