// A drop-down whose options are the values of an enumeration. Derive a class for each one and register it.
#pragma once

#include <algorithm>

#include "engine/canvas/dropdown.h"

template <NamedEnum T>
class UIDropDownEnum : public Component {
public:
    static void Describe(Fields<UIDropDownEnum>& fields) {
        fields.template Base<Component>();
        fields.Required("_dropDown", &UIDropDownEnum::_dropDown);
        fields.Optional("_defaultValue", &UIDropDownEnum::_defaultValue);
        fields.Handler("Init", &UIDropDownEnum::Init);
    }

    /// Fills the control with the names, in the order of their numbers. Only the first call counts.
    void Init() {
        if (std::exchange(_isInit, true)) return;
        _lstValues = EnumValues<T>();
        std::ranges::sort(_lstValues);
        std::vector<std::string> names;
        for (const T value : _lstValues) names.push_back(EnumName(value));
        _dropDown->SetOptions(std::move(names));
    }

    /// The default while nothing is chosen.
    T Value() {
        Init();
        return _dropDown->Value() < 0 ? _defaultValue : _lstValues.at(_dropDown->Value());
    }

    /// A value without a name changes nothing.
    void SetValue(T value) {
        Init();
        for (int index = 0; index < std::ssize(_lstValues); ++index) {
            if (_lstValues[index] == value) _dropDown->SetValue(index);
        }
    }

private:
    Ref<Dropdown> _dropDown;
    T _defaultValue{};
    std::vector<T> _lstValues;
    bool _isInit = false;
};
