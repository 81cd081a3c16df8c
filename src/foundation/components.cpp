#include "foundation/components.h"

#include "engine/components.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/layout/list_item_generator.h"
#include "foundation/pool/auto_delete_object.h"
#include "foundation/pool/tamsel_object_pool.h"
#include "foundation/singleton/global_data.h"
#include "foundation/toggle/bex_toggle.h"

void RegisterFoundationComponents() {
    RegisterEngineComponents();
    RegisterComponents<GlobalData>();
    RegisterComponents<AudioManager>();
    RegisterComponents<AutoDeleteObject, TamselObjectPool, TamselObjectPoolItem>();
    RegisterComponents<BexToggle, BexToggleEffect, BexToggleGroup>();
    RegisterComponents<ListItemGenerator>();
}
