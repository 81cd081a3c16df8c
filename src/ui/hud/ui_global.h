// The root of a scene's HUD: the pieces that stay on screen while screens change.
#pragma once

#include "foundation/singleton/singleton.h"

class UIGlobalAnimation;

class UIGlobal : public ManualSingletonMono<UIGlobal> {
public:
    static void Describe(Fields<UIGlobal>& fields);

    Ref<UIGlobalAnimation> AnimComp;
};
