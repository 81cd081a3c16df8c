#include "foundation/singleton/global_data.h"

#include <map>

#include "engine/core/runtime.h"

namespace {

/// The kept objects by name. An entry stays when its object is gone, so that the name stays taken.
struct KeptObjects : System {
    static constexpr Phase kPhase = Phase::Never;
    std::map<std::string, Ref<SceneObject>, std::less<>> cache;
};

}  // namespace

void GlobalData::OnCreate() {
    GetObject().KeepAcrossScenes();
    const bool isFirst = Runtime::Use<KeptObjects>().cache.emplace(GetObject().Name(), &GetObject()).second;
    if (!isFirst) GetObject().Destroy();
}
