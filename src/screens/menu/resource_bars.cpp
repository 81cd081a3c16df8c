/*
 * Keeps the currency and energy bars in step with the player's data. On enabling, a bar subscribes
 * to its amount and writes the present value at once; later changes arrive through the event, and
 * disabling unsubscribes. A currency counts towards its new value, while energy jumps to it.
 * Access to the player goes through LoadedPlayer, whose null result makes a bar do nothing.
 */
#include "screens/menu/resource_bars.h"

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "foundation/utils/numbers.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_data_manager.h"

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr double kShortcutAmount = 1000;

/// Null before the save has been loaded and while the game quits.
Ref<PlayerDataManager> LoadedPlayer() {
    const auto player = PlayerDataManager::IsInstanceValid() ? PlayerDataManager::Instance() : nullptr;
    return player && player->HasParts() ? player : nullptr;
}

/// "1,234,567"
std::string GroupedText(double value) {
    // Rounded to a whole number first, because the loop counts places from the end of the text and
    // decimals would shift them.
    std::string text = NumberText(RoundHalfToEven(value));
    const ptrdiff_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come. "1234567" gets
    // commas at 4 and then at 1. For "-123456" the comma goes in at 4, and the loop stops at 1, or
    // the result would be "-,123,456".
    for (ptrdiff_t place = std::ssize(text) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
    return text;
}

}  // namespace

void UICurrencyBar::Describe(Fields<UICurrencyBar>& fields) {
    fields.Base<Component>();
    fields.Required("_currencyName", &UICurrencyBar::_currencyName);
    fields.Required("_imgIcon", &UICurrencyBar::_imgIcon);
    fields.Required("_txtValue", &UICurrencyBar::_txtValue);
    fields.Handler("OnBtnPlusClick", &UICurrencyBar::OnBtnPlusClick);
}

void UICurrencyBar::Init() {
    if (std::exchange(_isInit, true)) return;
    _imgIcon->SetSprite(WenResourceManager::Instance()->GetCurrencyIcon(_currencyName));
}

void UICurrencyBar::SetValue(double value, bool tween) {
    // _curValue takes the target at once, not the number on display. If a count from 100 to 200 is
    // interrupted by 300, the next one starts at 200.
    const double from = std::exchange(_curValue, value);
    // An older count still running would go on writing its own numbers over the new ones.
    _count.Kill();
    if (!tween) return Write(value);
    // Tweens the progress and interpolates in double, because a float cannot hold each whole
    // number above 16,777,216. At progress 1 the result is exactly the target.
    _count = Tweens::Value(this, 0.f, 1.f, kCountSeconds,
                           [=, this](float progress) { Write(std::lerp(from, value, double{progress})); });
}

void UICurrencyBar::OnBtnPlusClick() {
    if (WenCurrency* currency = Currency()) currency->Add(kShortcutAmount, EnumName(SourceReason::Test));
}

void UICurrencyBar::OnEnable() {
    // Returns before Init, so _isInit stays false and a later enabling can still set the icon.
    if (!WenResourceManager::Instance() || !LoadedPlayer()) return;
    Init();
    WenCurrency* currency = Currency();
    if (!currency) return;
    currency->OnChangeValue.Add(this, &UICurrencyBar::OnChangeValue);
    // No count here, or the bar would run up from an outdated value each time it is enabled.
    SetValue(currency->Value(), false);
}

void UICurrencyBar::OnDisable() {
    // The currency is looked up again rather than kept, so during shutdown there may be none left
    // to unsubscribe from.
    if (WenCurrency* currency = Currency()) currency->OnChangeValue.RemoveAll(this);
}

WenCurrency* UICurrencyBar::Currency() const {
    const auto player = LoadedPlayer();
    return player ? player->GetCurrency(_currencyName) : nullptr;
}

void UICurrencyBar::Write(double value) {
    _txtValue->SetText(GroupedText(value));
}

void UIEnergy::Describe(Fields<UIEnergy>& fields) {
    fields.Base<Component>();
    fields.Required("_txtValue", &UIEnergy::_txtValue);
    fields.Handler("OnBtnPlusClick", &UIEnergy::OnBtnPlusClick);
}

void UIEnergy::OnValueChanged(int value) {
    _txtValue->SetText(std::to_string(value));
}

void UIEnergy::OnBtnPlusClick() {
    if (const auto player = LoadedPlayer()) player->Energy().CheatFull();
}

void UIEnergy::OnEnable() {
    const auto player = LoadedPlayer();
    if (!player) return;
    player->Energy().OnEnergyChanged.Add(this, &UIEnergy::OnValueChanged);
    // The event reports changes only; without this line the text would stay as it was until the
    // energy next changes.
    OnValueChanged(player->Energy().Value());
}

void UIEnergy::OnDisable() {
    if (const auto player = LoadedPlayer()) player->Energy().OnEnergyChanged.RemoveAll(this);
}
