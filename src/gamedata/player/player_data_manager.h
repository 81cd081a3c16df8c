// Holds the player's progress for the whole game, and is the one way in for rewards.
#pragma once

#include "foundation/singleton/singleton.h"
#include "gamedata/player/player_building_data.h"
#include "gamedata/player/player_energy.h"
#include "gamedata/player/player_equip_inven.h"
#include "gamedata/player/player_equipment.h"
#include "gamedata/player/player_progress.h"
#include "gamedata/player/wen_currency.h"

/// What a batch of rewards has left to be saved at its end.
struct SavePlayerCustom {
    bool SaveEquipInven = false;
};

class PlayerDataManager : public ManualSingletonMono<PlayerDataManager> {
public:
    /// Loads everything, repairs the loadout and starts energy recovering. The tables must be loaded.
    /// A later call does nothing unless `force` is set, which replaces every part and drops its listeners.
    Task<> Setup(bool force = false);

    bool HasParts() const { return _parts != nullptr; }

    // These throw before `Setup`.
    PlayerEquipInven& EquipInven() { return GetParts().equipInven; }
    PlayerEquipment& Equipment() { return GetParts().equipment; }
    PlayerBuildingData& Building() { return GetParts().building; }
    WenCurrency& Gold() { return GetParts().gold; }
    WenCurrency& EnhanceMat() { return GetParts().enhanceMat; }
    PlayerEnergy& Energy() { return GetParts().energy; }
    PlayerProfile& Profile() { return GetParts().profile; }
    PlayerTutorial& Tutorial() { return GetParts().tutorial; }

    /// Null for a currency that is not kept between battles.
    WenCurrency* GetCurrency(WenCurrencyName currencyName);

    /// Grants one entry and returns what there is to show for it: a currency as it is, each new piece
    /// of equipment under its full id, and nothing for a tower material. Equipment that the tables do
    /// not know is logged and skipped. With `saveCustom` the caller saves the inventory.
    std::vector<VelItemInfo> AddItem(const VelItemInfo& itemInfo, SourceReason reason,
                                     SavePlayerCustom* saveCustom = nullptr);
    std::vector<VelItemInfo> AddListItem(const std::vector<VelItemInfo>& list, SourceReason reason);
    std::vector<VelItemInfo> AddListItem(std::string_view rewards, SourceReason reason);

private:
    struct Parts {
        PlayerEquipInven equipInven;
        PlayerEquipment equipment;
        WenCurrency gold{EnumName(WenCurrencyName::Gold)};
        WenCurrency enhanceMat{EnumName(WenCurrencyName::EnhanceMat)};
        PlayerEnergy energy;
        PlayerProfile profile;
        PlayerTutorial tutorial;
        PlayerBuildingData building;
    };

    Parts& GetParts();
    Routine LoopSecond();
    std::vector<VelItemInfo> AddEquipment(const VelItemInfo& itemInfo, bool isSave);

    std::unique_ptr<Parts> _parts;
    bool _isSetup = false;
    Routine _loop;
};
