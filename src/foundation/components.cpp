/*
 * Registers component types by naming them as template arguments, after handing over to the engine
 * for its own. A new foundation component that templates should know must be added to one of these
 * lists; including its header is not enough.
 */
#include "foundation/components.h"

#include "engine/components.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/layout/list_item_generator.h"
#include "foundation/pool/auto_delete_object.h"
#include "foundation/pool/tamsel_object_pool.h"
#include "foundation/quality/quality_manager.h"
#include "foundation/singleton/global_data.h"
#include "foundation/toggle/bex_toggle.h"
#include "foundation/touch/bex_pan_zoom.h"
#include "foundation/touch/finger_event_raycaster_2d.h"
#include "foundation/transfer/screenshot_handler.h"

void RegisterFoundationComponents() {
    // The engine's types are registered here, so a caller needs only this one function for both
    // sets.
    RegisterEngineComponents();
    RegisterComponents<GlobalData>();
    RegisterComponents<AudioManager>();
    RegisterComponents<AutoDeleteObject, TamselObjectPool, TamselObjectPoolItem>();
    RegisterComponents<BexToggle, BexToggleEffect, BexToggleGroup>();
    RegisterComponents<ListItemGenerator>();
    RegisterComponents<QualityAdaptive, ResourceManager, ScreenshotHandler>();
    RegisterComponents<FingerEventObjectTrigger, FingerEventRaycaster2D, FingerEventSystem>();
    RegisterComponents<BexPanZoom, ScreenBounding, TamselLockCameraFollowTransform>();
}
