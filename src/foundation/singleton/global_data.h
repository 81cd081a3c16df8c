// Keeps an object, with everything under it, across scene loads.
#pragma once

#include "engine/core/scene_object.h"

/// A name is kept once: a later object of that name destroys itself, even when the first is gone.
class GlobalData : public Component {
private:
    void OnCreate() override;
};
