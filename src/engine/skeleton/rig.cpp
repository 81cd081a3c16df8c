/*
 * Finds rigs and their parts by name. `Named` reads a rig on its first request and then hands out
 * the same shared, constant object for the rest of the run. The lookups within a rig are linear
 * searches in which the first match wins.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>
#include <map>

#include "engine/data/resources.h"
#include "engine/skeleton/rig_reader.h"

namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

RigPtr Rig::Named(std::string_view name) {
    static std::map<std::string, RigPtr, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    // `ReadRig` runs before anything is stored, so a rig that fails to read leaves no entry and
    // the next request tries again.
    return loaded.emplace(name, ReadRig(name)).first->second;
}

std::vector<std::string> Rig::Names() {
    std::vector<std::string> names = Resources::List("rigs", ".json");
    std::erase_if(names, [](const std::string& name) { return name.starts_with("bases/"); });
    return names;
}

const RigAnimation* Rig::FindAnimation(std::string_view wanted) const {
    return FindNamed(animations, wanted);
}

const RigSkin* Rig::FindSkin(std::string_view wanted) const {
    return FindNamed(skins, wanted);
}

std::optional<BoneIndex> Rig::FindBone(std::string_view wanted) const {
    const RigBone* bone = FindNamed(bones, wanted);
    // `FindNamed` points into the vector itself, so the distance from its start is the index.
    return bone ? std::optional(static_cast<BoneIndex>(bone - bones.data())) : std::nullopt;
}

void Codec<RigPtr>::Read(RigPtr& rig, const JsonValue& json, const ReadContext&) {
    const std::string& name = json.AsString();
    try {
        rig = Rig::Named(name);
    } catch (const DataError& error) {
        json.Fail(error.what());
    }
}
