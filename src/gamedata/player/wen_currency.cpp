/*
 * Reads and changes one named amount in the shared currency store, with every change passing
 * through ChangeBy.
 */
#include "gamedata/player/wen_currency.h"

#include <algorithm>

#include "foundation/save/number_stores.h"

double WenCurrency::Value() const {
    return std::max(0.0, LocalPlayerData::Currencies().GetCurrency(_currencyName));
}

void WenCurrency::Add(double value, std::string_view) {
    if (value > 0) ChangeBy(value);
}

bool WenCurrency::Subtract(double value, std::string_view) {
    if (value <= 0 || !IsEnough(value)) return false;
    ChangeBy(-value);
    return true;
}

void WenCurrency::ChangeBy(double difference) {
    // The old amount is the one clamped at 0, so adding 10 to a saved -5 gives 10.
    const double old = Value();
    LocalPlayerData::Currencies().UpdateCurrency(CurrencyUpdateData{_currencyName, old + difference});
    OnChangeValue.Invoke(old, old + difference);
}
