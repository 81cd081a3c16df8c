// The door to the player's saved models, and the owner of the currencies, statistics and account.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/save_data.h"
#include "foundation/save/local_base_model.h"
#include "platform/log.h"

class PlayerCurrencies;
class PlayerStatistics;

/// A name and its new amount, not a difference.
template <class Number>
struct NumberUpdate {
    std::string Name;
    Number Value = 0;
};

using CurrencyUpdateData = NumberUpdate<double>;
using StatisticUpdateData = NumberUpdate<int>;

namespace LocalPlayerData {

/// While set, writes are skipped.
inline bool Pause = false;

/// Makes and loads both stores and the account. The list gives the amounts of currencies that have
/// never been saved.
Task<> Init(std::vector<CurrencyUpdateData> lstInitCurrencies = {});
/// Replaces both stores by ones that are not loaded.
void Reset();

// These throw before `Init`.
PlayerCurrencies& Currencies();
PlayerStatistics& Statistics();
const std::string& GetPlayFabId();
const std::string& GetCustomId();
LoginType GetLoginType();
void SetAccountInfo(std::string playfabId, LoginType loginType, std::string customId);

/// The stored model, or a new one when there is none or it cannot be read. Null for an empty key.
template <std::derived_from<LocalBaseModel> T>
Task<std::shared_ptr<T>> GetPlayerData(std::string key) {
    if (key.empty()) co_return nullptr;
    std::shared_ptr<T> model;
    if (co_await SaveData::Exists(key)) {
        try {
            model = co_await SaveData::Load<std::shared_ptr<T>>(key);
        } catch (const std::exception&) {
            Log::Error("Load Data Error {}", key);
        }
    }
    co_return model ? model : std::make_shared<T>();
}

/// Raises the model's version and starts its write. The backend's view takes no part in that.
template <std::derived_from<LocalBaseModel> T>
void UpdatePlayerData(const std::string& key, T& data, ModelView /*playFabModel*/ = {}) {
    if (Pause) return;
    if (data.Version < std::numeric_limits<int>::max()) ++data.Version;
    SaveData::Save(key, data);
}

}  // namespace LocalPlayerData
