// The valid values of each kind of text id, for tools that offer them as choices. The game never asks.
#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace TD {

/// The content of a resource "IdList/<kind>.json".
struct IdListScriptable {
    static void Describe(Fields<IdListScriptable>& fields);

    std::vector<std::string> IdList;
};

/// A resource is read once. While it is missing the answer is one empty text, and every call looks again.
namespace IdListHelper {

using Ids = std::vector<std::string>;

const Ids& GetTeamIdFromSO();
const Ids& GetUnitIdFromSO();
const Ids& GetUnitGroupIdFromSO();
const Ids& GetProjectileIdFromSO();
const Ids& GetExplosionIdFromSO();
const Ids& GetDamageElementIdFromSO();
const Ids& GetBuffIdFromSO();
const Ids& GetVisualEffectIdFromSO();

/// An empty text, for silence, and then the names of the sounds that do not loop.
Ids GetSFXName();
/// The same for those that do.
Ids GetMusicName();

}  // namespace IdListHelper

}  // namespace TD
