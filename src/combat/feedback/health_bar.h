// A bar over a unit that shrinks with its health and can hide itself after a while.
#pragma once

#include "engine/core/scene_object.h"

namespace TD {

class HealthBar : public Component {
public:
    static void Describe(Fields<HealthBar>& fields);

    /// Shows the bar filled to `scale`, or hides it at 0 or less.
    void Set(float scale);
    void UpdateDt(float dt);

private:
    Ref<Transform> _tranScale;
    float _autoHideDur = 0;  // seconds; 0 keeps the bar shown
    bool _alwaysShow = false;
    float _timer = 0;
};

}  // namespace TD
