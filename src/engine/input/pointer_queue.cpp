#include "engine/input/pointer_queue.h"

#include <utility>

void PointerQueue::Run() {
    for (const PointerInput& input : std::exchange(_queued, {})) {
        Guarded(*this, [&] { OnInput.Invoke(input); });
    }
}
