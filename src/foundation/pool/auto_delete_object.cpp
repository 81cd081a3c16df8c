/*
 * Starts a timer when the object is switched on and cancels it when it is switched off; both the
 * timer and ForceDelete end in Delete.
 */
#include "foundation/pool/auto_delete_object.h"

#include "engine/task/waits.h"

void AutoDeleteObject::Describe(Fields<AutoDeleteObject>& fields) {
    fields.Optional("_timeLife", &AutoDeleteObject::_timeLife);
    fields.Handler("Delete", &AutoDeleteObject::Delete);
    fields.Handler("ForceDelete", &AutoDeleteObject::ForceDelete);
}

void AutoDeleteObject::OnEnable() {
    if (_timeLife > 0) CallAfter(*this, _timeLife, [this] { Delete(); });
}

void AutoDeleteObject::OnDisable() {
    CancelDelayedCalls(*this);
}

void AutoDeleteObject::Delete() {
    ObjectPool ? ObjectPool->Remove(this) : GetObject().Destroy();
}

void AutoDeleteObject::ForceDelete() {
    // Cancelled first, so that the timer cannot call Delete again if an override leaves the object
    // switched on.
    CancelDelayedCalls(*this);
    Delete();
}
