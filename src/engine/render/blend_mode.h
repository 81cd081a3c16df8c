// Whether something drawn covers what is behind it or adds its light to it.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(BlendMode, Normal, Additive);
