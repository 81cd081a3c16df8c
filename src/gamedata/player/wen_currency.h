// One of the player's currencies. It keeps no amount of its own, so all handles agree.
#pragma once

#include <string>

#include "engine/core/event.h"

/// A reason is the name of a `SourceReason` or `SinkReason`; nothing records it.
class WenCurrency {
public:
    explicit WenCurrency(std::string currencyName) : _currencyName(std::move(currencyName)) {}

    /// Never below 0, whatever the save holds.
    double Value() const;
    bool IsEnough(double value) const { return value <= Value(); }
    /// Does nothing for 0 or less.
    void Add(double value, std::string_view reason);
    /// False for 0 or less, and when there is too little.
    bool Subtract(double value, std::string_view reason);

    /// With the old and the new amount, after the save.
    Event<double, double> OnChangeValue;

private:
    void ChangeBy(double difference);

    std::string _currencyName;
};
