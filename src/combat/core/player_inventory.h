// A component without data or behaviour, which only marks its object.
#pragma once

#include "engine/core/scene_object.h"

// The namespace keeps it apart from the save store's keyed inventory of the same name.
namespace Markers {

class PlayerInventory : public Component {};

}  // namespace Markers
