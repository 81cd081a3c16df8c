/*
 * Hands each report straight to the listener last set, or drops it when there is none.
 */
#include "platform/analytics.h"

namespace Analytics {

namespace {

std::function<void(const Report&)> currentListener;

}  // namespace

void SetListener(std::function<void(const Report&)> listener) {
    currentListener = std::move(listener);
}

void Send(const Report& report) {
    if (currentListener) currentListener(report);
}

}  // namespace Analytics
