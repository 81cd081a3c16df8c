#include "ui/tab/ui_bex_toggle.h"

#include "platform/log.h"

void UIBexToggle::OnCreate() {
    if (!Group()) return Log::Error("bex toggle group null {}", GetObject().Name());
    BexToggle::OnCreate();
}
