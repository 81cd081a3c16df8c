/*
 * Binds the HUD root's references to their serialized names; the animation component is required,
 * while the four flight players may be left unset.
 */
#include "ui/hud/ui_global.h"

#include "ui/flight/flight_controllers.h"
#include "ui/hud/ui_global_animation.h"

void UIGlobal::Describe(Fields<UIGlobal>& fields) {
    fields.Base<Component>();
    fields.Required("AnimComp", &UIGlobal::AnimComp);
    fields.Optional("JumpComp", &UIGlobal::JumpComp);
    fields.Optional("FlyupComp", &UIGlobal::FlyupComp);
    fields.Optional("ScaleUpComp", &UIGlobal::ScaleUpComp);
    fields.Optional("FlyMultiComp", &UIGlobal::FlyMultiComp);
}
