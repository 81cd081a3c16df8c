// Reads the rig format of docs/rigs.md. The game asks `Rig::Named`, which keeps what it has read.
#pragma once

#include "engine/skeleton/rig.h"

RigPtr ReadRig(std::string_view name);
