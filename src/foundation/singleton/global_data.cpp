#include "foundation/singleton/global_data.h"

#include <set>

#include "engine/core/runtime.h"

namespace {

struct KeptNames : System {
    static constexpr Phase kPhase = Phase::Never;
    std::set<std::string> names;
};

}  // namespace

void GlobalData::OnCreate() {
    GetObject().KeepAcrossScenes();
    const bool isFirst = Runtime::Use<KeptNames>().names.insert(GetObject().Name()).second;
    if (!isFirst) GetObject().Destroy();
}
