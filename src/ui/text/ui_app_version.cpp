/*
 * Splits the device's version code into three numbers and writes them to the label once, at the
 * start.
 */
#include "ui/text/ui_app_version.h"

#include <fmt/core.h>

#include "engine/text/label.h"
#include "platform/device.h"

void UIAppVersion::Describe(Fields<UIAppVersion>& fields) {
    fields.Base<Component>();
    fields.Required("_txt", &UIAppVersion::_txt);
}

void UIAppVersion::OnStart() {
    const int code = Device::VersionCode();
    // 10203 gives 1, then 102 % 100 = 2, then 3.
    _txt->SetText(fmt::format("prod_{}.{}.{}", code / 10000, code / 100 % 100, code % 100));
}
