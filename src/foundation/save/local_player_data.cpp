/*
 * Holds the player's currencies, statistics and account, and gives access to them once they exist.
 * Init makes the two number stores, loads them together and then fetches the account. Every
 * accessor goes through Loaded, which throws for a part that has not been set up. Account changes
 * are written back under the key that Init reads.
 */
#include "foundation/save/local_player_data.h"

#include "engine/core/runtime.h"
#include "engine/task/waits.h"
#include "foundation/save/number_stores.h"

namespace LocalPlayerData {

namespace {

constexpr const char* _accountKey = "Account";

struct Stores : System {
    static constexpr Phase kPhase = Phase::Never;

    std::optional<PlayerCurrencies> currencies;
    std::optional<PlayerStatistics> statistics;
    std::optional<PlayFabAccountModel> _account;
};

// Takes a pointer to a member, so that one check serves all three parts whatever their type.
template <class T>
T& Loaded(std::optional<T> Stores::* member) {
    std::optional<T>& value = Runtime::Use<Stores>().*member;
    if (!value) throw std::logic_error("LocalPlayerData is used before Init");
    return *value;
}

}  // namespace

Task<> Init(std::vector<CurrencyUpdateData> lstInitCurrencies) {
    // The stores must exist before the next line, because Currencies and Statistics throw on an
    // empty one.
    Reset();
    co_await WhenAll({Currencies().Load(std::move(lstInitCurrencies)), Statistics().Load()});
    const auto account = co_await GetPlayerData<PlayFabAccountModel>(_accountKey);
    // On a first Init the account getters throw until this point, even though the currencies and
    // statistics are already reachable.
    Runtime::Use<Stores>()._account = *account;
}

void Reset() {
    Stores& stores = Runtime::Use<Stores>();
    // A store that is already there is destroyed and built anew, so nothing loaded earlier is left
    // in it. The account is not touched.
    stores.currencies.emplace();
    stores.statistics.emplace();
}

PlayerCurrencies& Currencies() {
    return Loaded(&Stores::currencies);
}

PlayerStatistics& Statistics() {
    return Loaded(&Stores::statistics);
}

const std::string& GetPlayFabId() {
    return Loaded(&Stores::_account).PlayFabId;
}

const std::string& GetCustomId() {
    return Loaded(&Stores::_account).CustomId;
}

LoginType GetLoginType() {
    return Loaded(&Stores::_account).LoginType;
}

void SetAccountInfo(std::string playfabId, LoginType loginType, std::string customId) {
    // The reference leads to the held account, so the getters see the new values at once and the
    // same object is then saved.
    PlayFabAccountModel& account = Loaded(&Stores::_account);
    account.PlayFabId = std::move(playfabId);
    account.LoginType = loginType;
    account.CustomId = std::move(customId);
    UpdatePlayerData(_accountKey, account);
}

}  // namespace LocalPlayerData
