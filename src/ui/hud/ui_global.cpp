#include "ui/hud/ui_global.h"

#include "ui/hud/ui_global_animation.h"

void UIGlobal::Describe(Fields<UIGlobal>& fields) {
    fields.Base<Component>();
    fields.Required("AnimComp", &UIGlobal::AnimComp);
}
