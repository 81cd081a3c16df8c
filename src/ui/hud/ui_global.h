// The root of a scene's HUD: the pieces that stay on screen while screens change.
#pragma once

#include "foundation/singleton/singleton.h"

class UIGlobalAnimation;
class UIGlobalDoJump;
class UIGlobalFlyMulti;
class UIGlobalFlyup;
class UIGlobalScaleUp;

class UIGlobal : public ManualSingletonMono<UIGlobal> {
public:
    static void Describe(Fields<UIGlobal>& fields);

    Ref<UIGlobalAnimation> AnimComp;

    // The players of reward flights. A HUD that starts none needs none.
    Ref<UIGlobalDoJump> JumpComp;
    Ref<UIGlobalFlyup> FlyupComp;
    Ref<UIGlobalScaleUp> ScaleUpComp;
    Ref<UIGlobalFlyMulti> FlyMultiComp;
};
