/*
 * Serves colour presets by key from an ordered map, which is filled from the serialized list on
 * the first lookup or by an earlier Init. Later changes to the list do not reach the map.
 */
#include "ui/text/color_define_database.h"

#include "platform/log.h"

void ColorDefineData::Describe(Fields<ColorDefineData>& fields) {
    fields.Required("_colorKey", &ColorDefineData::_colorKey);
    fields.Optional("_textColor", &ColorDefineData::_textColor);
    fields.Optional("_textOutlineColor", &ColorDefineData::_textOutlineColor);
}

void ColorDefineDatabase::Describe(Fields<ColorDefineDatabase>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstData", &ColorDefineDatabase::_lstData);
}

void ColorDefineDatabase::Init() {
    // A filled map marks the work as done, so GetData can call this every time.
    if (!_dctDatas.empty()) return;
    for (const ColorDefineData& preset : _lstData) {
        if (_dctDatas.Contains(preset.ColorKey())) {
            Log::Error("{} has two colours named {}", LogName(), preset.ColorKey());
            continue;
        }
        _dctDatas[preset.ColorKey()] = preset;
    }
}

const ColorDefineData* ColorDefineDatabase::GetData(std::string_view key) {
    Init();
    return _dctDatas.Find(key);
}
