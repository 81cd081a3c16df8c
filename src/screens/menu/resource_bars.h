// The bars along the top of the home scene. Each listens to its amount exactly while it is enabled, and
// stays as it is while there is no player data.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "gamedata/define/enums.h"

class Image;
class Label;
class WenCurrency;

class UICurrencyBar : public Component {
public:
    static void Describe(Fields<UICurrencyBar>& fields);

    /// Shows the currency's icon. Only the first call counts.
    void Init();
    /// With `tween` it counts there from the value it was last given.
    void SetValue(double value, bool tween);
    void OnChangeValue(double /*oldValue*/, double newValue) { SetValue(newValue, true); }
    /// A developer's shortcut: adds 1,000.
    void OnBtnPlusClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Null when the player keeps no such currency.
    WenCurrency* Currency() const;
    void Write(double value);

    WenCurrencyName _currencyName{};
    Ref<Image> _imgIcon;
    Ref<Label> _txtValue;
    bool _isInit = false;
    double _curValue = 0;
    Tween _count;
};

class UIEnergy : public Component {
public:
    static void Describe(Fields<UIEnergy>& fields);

    void OnValueChanged(int value);
    /// A developer's shortcut: fills the energy.
    void OnBtnPlusClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> _txtValue;
};
