/*
 * Keeps named amounts in two saved models, doubles for currencies and ints for statistics. A
 * handle copies one amount when it is made; a change updates that copy, tells the listeners, then
 * goes through the store, which edits its model and asks for a save. The stores must be loaded
 * first, as their model throws until then.
 */
#include "foundation/save/number_stores.h"

#include "foundation/time/date_utils.h"

namespace {

template <class Number>
Number ValueOf(const OrderedMap<std::string, Number>& map, std::string_view name) {
    const Number* value = map.Find(name);
    return value ? *value : 0;
}

// A name listed twice gives one entry, and a lookup adds nothing to the stored map.
template <class Number>
OrderedMap<std::string, Number> ValuesOf(const OrderedMap<std::string, Number>& map,
                                         const std::vector<std::string>& names) {
    OrderedMap<std::string, Number> values;
    for (const std::string& name : names) values[name] = ValueOf(map, name);
    return values;
}

}  // namespace

void CurrenciesModel::Describe(Fields<CurrenciesModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Currencies", &CurrenciesModel::Currencies);
}

void StatisticsModel::Describe(Fields<StatisticsModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Statistics", &StatisticsModel::Statistics);
}

// The missing amounts go in after the load, because loading replaces the whole model.
Task<> PlayerCurrencies::Load(std::vector<CurrencyUpdateData> lstInitCurrencies) {
    co_await Load();
    AddMissing(lstInitCurrencies);
}

void PlayerCurrencies::InitCurrency(const std::vector<CurrencyUpdateData>& lstInitCurrencies) {
    AddMissing(lstInitCurrencies);
    Save();
}

double PlayerCurrencies::GetCurrency(std::string_view name) const {
    return ValueOf(Model().Currencies, name);
}

OrderedMap<std::string, double> PlayerCurrencies::GetCurrencies(const std::vector<std::string>& names) const {
    return ValuesOf(Model().Currencies, names);
}

void PlayerCurrencies::UpdateCurrency(const CurrencyUpdateData& data) {
    UpdateCurrency(std::vector{data});
}

// For a repeated name the last amount wins: 5 then 7 leaves 7.
void PlayerCurrencies::UpdateCurrency(const std::vector<CurrencyUpdateData>& list) {
    if (list.empty()) return;
    for (const auto& [name, value] : list) Edit().Currencies[name] = value;
    Save();
}

// Presence decides, not the amount, so a currency spent down to 0 is not refilled. For a repeated
// name the first amount wins.
void PlayerCurrencies::AddMissing(const std::vector<CurrencyUpdateData>& list) {
    for (const auto& [name, value] : list) {
        if (!Model().Currencies.Contains(name)) Edit().Currencies[name] = value;
    }
}

int PlayerStatistics::GetStatistic(std::string_view name) const {
    return ValueOf(Model().Statistics, name);
}

OrderedMap<std::string, int> PlayerStatistics::GetStatistics(const std::vector<std::string>& names) const {
    return ValuesOf(Model().Statistics, names);
}

void PlayerStatistics::UpdateStatistic(const StatisticUpdateData& data) {
    UpdateStatistic(std::vector{data});
}

void PlayerStatistics::UpdateStatistic(const std::vector<StatisticUpdateData>& list, bool hasTime) {
    if (list.empty()) return;
    const int now = TruncateToInt(static_cast<double>(DateUtils::UtcSecondNow()));
    for (const auto& [name, value] : list) {
        Edit().Statistics[name] = value;
        // Times share the map with the values, so updating "Win" also overwrites a statistic
        // called "WinTime".
        if (hasTime) Edit().Statistics[name + "Time"] = now;
    }
    Save();
}

// `_name` is declared before `_value`, so it is already filled when the lookup uses it.
LocalCurrency::LocalCurrency(std::string name)
    : _name(std::move(name)), _value(LocalPlayerData::Currencies().GetCurrency(_name)) {}

void LocalCurrency::Add(double value, const std::string& reason) {
    if (value <= 0) return;
    Set(_value + value);
    Report(LogEarn, value, reason);
}

// With 10 held, taking 10 leaves 0, while 10.5 or 0 returns false with no event and no write.
bool LocalCurrency::Subtract(double value, const std::string& reason) {
    if (!IsEnough(value)) return false;
    Set(_value - value);
    Report(LogSpend, value, reason);
    return true;
}

void LocalCurrency::Set(double value) {
    OnValueChange.Invoke(std::exchange(_value, value), value);
    // Writes `_value` rather than the parameter, so that an amount set by a listener during the
    // event is not undone.
    LocalPlayerData::Currencies().UpdateCurrency(CurrencyUpdateData{_name, _value});
}

void LocalCurrency::Report(const LogHook& hook, double moved, const std::string& reason) const {
    if (hook && !reason.empty()) hook(_name, TruncateToInt(moved), TruncateToInt(_value), reason);
}

LocalStatistic::LocalStatistic(std::string name)
    : _name(std::move(name)), _value(LocalPlayerData::Statistics().GetStatistic(_name)) {}

// The reason is ignored, and an unchanged value still raises the event.
void LocalStatistic::Update(int value, std::string_view) {
    OnValueChange.Invoke(std::exchange(_value, value), value);
    LocalPlayerData::Statistics().UpdateStatistic(StatisticUpdateData{_name, _value});
}
