// The wait of the interface's presenters, whose settings are seconds but whose delays are milliseconds.
#pragma once

#include "engine/math/math.h"
#include "engine/task/waits.h"

/// Game time, cut to whole milliseconds.
inline FrameWait WaitWholeMilliseconds(float seconds, CancellationToken token = {}) {
    return WaitMilliseconds(TruncateToInt(seconds * 1000), std::move(token));
}
