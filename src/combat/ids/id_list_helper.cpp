/*
 * Collects the ids that tools can offer, from JSON lists and from the audio catalogue. Each id
 * getter passes a fixed kind to one cached lookup, and the two sound getters filter one shared
 * catalogue by whether a sound loops.
 */
#include "combat/ids/id_list_helper.h"

#include <map>
#include <optional>

#include "engine/data/resources.h"
#include "foundation/audio/audio_data.h"

namespace TD {

void IdListScriptable::Describe(Fields<IdListScriptable>& fields) {
    fields.Required("IdList", &IdListScriptable::IdList);
}

namespace IdListHelper {

namespace {

const Ids& IdsOf(const std::string& kind) {
    static const Ids kNone{""};
    // A map leaves its entries in place when others are added, so the references handed out
    // earlier stay valid.
    static std::map<std::string, IdListScriptable> assets;
    if (!assets.contains(kind)) {
        const std::string path = "IdList/" + kind + ".json";
        if (!Resources::Locate(path)) return kNone;
        assets.emplace(kind, FromJson<IdListScriptable>(Resources::ReadJson(path)));
    }
    return assets.at(kind).IdList;
}

Ids SoundNames(bool isLooping) {
    static const std::string kCatalogue = "AudioDatabase";
    static std::optional<AudioDatabase> catalogue;
    // The check needs the file ending, while the loader is given the bare name. Once loaded, the
    // catalogue is kept for all later calls.
    if (!catalogue && Resources::Locate(kCatalogue + ".json")) catalogue = AudioDatabase::Load(kCatalogue);

    // Built anew for each call, which is why the sound getters return by value and the id getters
    // by reference.
    Ids names{""};
    if (!catalogue) return names;
    for (const AudioData& record : catalogue->Database()) {
        if (record.isLooping == isLooping) names.push_back(record.audioName);
    }
    return names;
}

}  // namespace

const Ids& GetTeamIdFromSO() {
    return IdsOf("Team");
}

const Ids& GetUnitIdFromSO() {
    return IdsOf("Unit");
}

const Ids& GetUnitGroupIdFromSO() {
    return IdsOf("UnitGroup");
}

const Ids& GetProjectileIdFromSO() {
    return IdsOf("Projectile");
}

const Ids& GetExplosionIdFromSO() {
    return IdsOf("Explosion");
}

const Ids& GetDamageElementIdFromSO() {
    return IdsOf("DamageElement");
}

const Ids& GetBuffIdFromSO() {
    return IdsOf("Buff");
}

const Ids& GetVisualEffectIdFromSO() {
    return IdsOf("VisualEffect");
}

Ids GetSFXName() {
    return SoundNames(false);
}

Ids GetMusicName() {
    return SoundNames(true);
}

}  // namespace IdListHelper

}  // namespace TD
