// The saved amounts of named currencies and counters, and handles on single ones.
#pragma once

#include <functional>

#include "foundation/save/player_base.h"

struct CurrenciesModel : LocalBaseModel {
    OrderedMap<std::string, double> Currencies;

    static void Describe(Fields<CurrenciesModel>& fields);
};

struct StatisticsModel : LocalBaseModel {
    OrderedMap<std::string, int> Statistics;

    static void Describe(Fields<StatisticsModel>& fields);
};

/// A name that was never stored reads as 0. An update saves once, and an empty list not at all.
class PlayerCurrencies : public PlayerBase<CurrenciesModel> {
public:
    PlayerCurrencies() : PlayerBase("Currency") {}

    using PlayerBase::Load;
    /// Then adds the currencies that are missing, without saving.
    Task<> Load(std::vector<CurrencyUpdateData> lstInitCurrencies);
    /// Adds the currencies that are missing and saves.
    void InitCurrency(const std::vector<CurrencyUpdateData>& lstInitCurrencies);

    double GetCurrency(std::string_view name) const;
    OrderedMap<std::string, double> GetCurrencies(const std::vector<std::string>& names) const;
    void UpdateCurrency(const CurrencyUpdateData& data);
    void UpdateCurrency(const std::vector<CurrencyUpdateData>& list);

private:
    void AddMissing(const std::vector<CurrencyUpdateData>& list);
};

/// Reads and saves as `PlayerCurrencies` does.
class PlayerStatistics : public PlayerBase<StatisticsModel> {
public:
    PlayerStatistics() : PlayerBase("Statistic") {}

    int GetStatistic(std::string_view name) const;
    OrderedMap<std::string, int> GetStatistics(const std::vector<std::string>& names) const;
    void UpdateStatistic(const StatisticUpdateData& data);
    /// With `hasTime`, each name followed by "Time" gets the Unix time, which stops at the largest `int`.
    void UpdateStatistic(const std::vector<StatisticUpdateData>& list, bool hasTime = false);
};

/// Reads its amount once, when it is made, and does not see changes made by others.
class LocalCurrency {
public:
    /// With the currency, the amount moved, the new amount and the reason.
    using LogHook = std::function<void(const std::string&, int, int, const std::string&)>;

    explicit LocalCurrency(std::string name);

    double Value() const { return _value; }
    /// False for 0 or less.
    bool IsEnough(double value) const { return value > 0 && value <= _value; }
    void Add(double value, const std::string& reason);
    bool Subtract(double value, const std::string& reason);
    void Set(double value);

    /// With the old and the new amount, before the write.
    Event<double, double> OnValueChange;

    /// Hear of changes that give a reason.
    static inline LogHook LogEarn;
    static inline LogHook LogSpend;

private:
    void Report(const LogHook& hook, double moved, const std::string& reason) const;

    std::string _name;
    double _value;
};

/// Reads its value once, when it is made.
class LocalStatistic {
public:
    explicit LocalStatistic(std::string name);

    int Value() const { return _value; }
    void Update(int value, std::string_view reason = {});

    /// With the old and the new value, before the write.
    Event<int, int> OnValueChange;

private:
    std::string _name;
    int _value;
};
