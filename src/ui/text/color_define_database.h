// Named colour presets for text. A template holds one list, which others name by "@template".
#pragma once

#include "engine/core/scene_object.h"

class ColorDefineData {
public:
    static void Describe(Fields<ColorDefineData>& fields);

    const std::string& ColorKey() const { return _colorKey; }
    Color TextColor() const { return _textColor; }
    Color TextOutlineColor() const { return _textOutlineColor; }

private:
    std::string _colorKey;
    Color _textColor = kWhite;
    Color _textOutlineColor = kWhite;
};

class ColorDefineDatabase : public Component {
public:
    static void Describe(Fields<ColorDefineDatabase>& fields);

    /// Indexes the list, once. A repeated key is logged, and its first preset counts.
    void Init();
    /// Null for a miss.
    const ColorDefineData* GetData(std::string_view key);

private:
    std::vector<ColorDefineData> _lstData;
    OrderedMap<std::string, ColorDefineData> _dctDatas;
};
