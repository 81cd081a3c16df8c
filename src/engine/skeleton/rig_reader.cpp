/*
 * Turns a JSON file into a `Rig` in two stages. The file is first merged with the chain of bases
 * that it names, and the reader then walks the merged layers and fills the rig with bones, slots,
 * skins and animations, in that order. Each step looks up by name what earlier steps have stored.
 * Bad data is reported through `Fail` on the JSON value concerned, and a base file that cannot be
 * read is reported at the place that names it.
 */
#include "engine/skeleton/rig_reader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/data/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/skeleton/layered_json.h"

namespace {

/// A longer chain of bases can only be a loop.
constexpr int kMaxBases = 8;
constexpr std::string_view kSkinMark = "{skin}";

// A multimap, because "scale" stands for two channels: `equal_range` yields both, and a key that
// is not here yields an empty range.
const std::multimap<std::string_view, BoneChannel> kChannels = {
    {"x", kBoneX},           {"y", kBoneY},          {"rotate", kBoneRotation}, {"scaleX", kBoneScaleX},
    {"scaleY", kBoneScaleY}, {"scale", kBoneScaleX}, {"scale", kBoneScaleY},    {"alpha", kBoneAlpha}};

/// `layer` on top of what its "base" names, and so on down. `fetch` finds a base from that name.
template <class Fetch>
LayeredJson OverBases(const LayeredJson& layer, const Fetch& fetch, int depth = 0) {
    const LayeredJson* baseName = layer.Find("base");
    if (!baseName) return layer;
    // The first layer has depth 0, so a chain of eight bases is merged, and the eighth fails if it
    // names a ninth.
    if (depth == kMaxBases) baseName->Value().Fail("the bases form a loop");
    // The base is built first and `layer` then covers it, so the nearer layer has the last word.
    // `fetch` may return a temporary, as `ReadBaseFile` does, since that lives until the end of
    // this statement.
    LayeredJson merged = OverBases(fetch(baseName->Value()), fetch, depth + 1);
    merged.Cover(layer);
    return merged;
}

LayeredJson ReadFile(std::string_view name) {
    return LayeredJson(Resources::ReadJson(fmt::format("rigs/{}.json", name)));
}

LayeredJson ReadBaseFile(const JsonValue& name) {
    try {
        return ReadFile(name.AsString());
    } catch (const DataError& error) {
        name.Fail(error.what());
    }
}

float NumberOr(const LayeredJson& object, std::string_view key, float fallback) {
    const LayeredJson* member = object.Find(key);
    return member ? member->Value().AsFloat() : fallback;
}

/// The keys of a list, each split into its items, of which the first is the progress.
std::vector<std::vector<JsonValue>> ReadKeys(const JsonValue& list, size_t maxItems) {
    std::vector<std::vector<JsonValue>> keys;
    // Starting at 0 also rejects a negative first key. Equal neighbours pass: 0, 0.5, 0.5, 1 is
    // accepted, while 0, 0.6, 0.5 fails at the third key.
    float earliest = 0;
    for (const JsonValue& key : list.Items()) {
        const std::vector<JsonValue>& items = keys.emplace_back(key.Items());
        // This has to come before `items[0]` is read. `maxItems` is 3 for curves, whose keys may
        // end with an ease, and 2 for sprites.
        if (items.size() < 2 || items.size() > maxItems) key.Fail("expected [progress, value]");
        const float progress = items[0].AsFloat();
        if (progress < earliest || progress > 1) key.Fail("keys must be in order, from 0 to 1");
        earliest = progress;
    }
    if (keys.empty()) list.Fail("expected at least one key");
    return keys;
}

// Accepts three forms: a number becomes a single key at progress 0, an object a wave, and a list
// one key for each item. A wave without "around" swings about the channel's resting value, so
// about 1 for a scale and 0 for a position.
Curve ReadCurve(const LayeredJson& json, BoneChannel channel) {
    if (json.Value().IsNumber()) return Curve(std::vector<Curve::Key>{{0, json.Value().AsFloat()}});
    if (json.Value().IsObject()) {
        json.Allow({"wave", "around", "cycles", "phase"});
        return Curve(Curve::Wave{json.Get("wave").Value().AsFloat(),
                                 NumberOr(json, "around", kRestingChannels[channel]),
                                 NumberOr(json, "cycles", 1), NumberOr(json, "phase", 0)});
    }
    std::vector<Curve::Key> keys;
    for (const std::vector<JsonValue>& items : ReadKeys(json.Value(), 3)) {
        Curve::Key& key = keys.emplace_back(items[0].AsFloat(), items[1].AsFloat());
        if (items.size() == 3) key.ease = FromJson<Ease>(items[2]);
    }
    return Curve(std::move(keys));
}

// Fills one rig from one merged file. It is used once: a second `Read` would append everything
// again to the rig already handed out.
class RigReader {
public:
    explicit RigReader(std::string_view name) : _file(OverBases(ReadFile(name), ReadBaseFile)) {
        _rig->name = name;
    }

    // Slots are stored as bone indices, a skin loads sprites only for the slots, and animations
    // made for each skin point into the finished list of skins. Moving a step ahead of one that it
    // relies on would break these.
    RigPtr Read() {
        _file.Allow({"base", "spritePrefix", "bones", "slots", "skins", "perSkin", "animations"});
        ReadBones(_file.Get("bones"));
        for (const JsonValue& slot : _file.Get("slots").Value().Items()) _rig->slots.push_back(BoneAt(slot));
        ReadSkins();
        ReadAnimations(_file.Get("animations"));
        return _rig;
    }

private:
    // While the bones are being read, the rig holds only those before the current one. A bone that
    // names itself or a later one as its parent or target therefore fails here, which keeps
    // parents ahead of their children and rules out loops.
    BoneIndex BoneNamed(std::string_view name, const JsonValue& place) const {
        const auto bone = _rig->FindBone(name);
        if (!bone) place.Fail(fmt::format("no bone \"{}\" is declared above", name));
        return *bone;
    }

    BoneIndex BoneAt(const JsonValue& name) const { return BoneNamed(name.AsString(), name); }

    SpritePtr ReadSprite(const JsonValue& json, std::string_view skin) const {
        if (json.IsNull()) return nullptr;
        std::string path = json.AsString();
        const LayeredJson* prefix = _file.Find("spritePrefix");
        // The prefix goes in before the mark is replaced, so it may contain the mark itself. With
        // the prefix "hero/{skin}_", the skin "lv1" and the path "bow", the result is
        // "hero/lv1_bow". A path that has a slash already is taken as complete, and only the first
        // mark is replaced.
        if (prefix && path.find('/') == path.npos) path.insert(0, prefix->Value().AsString());
        if (const size_t at = path.find(kSkinMark); at != path.npos) path.replace(at, kSkinMark.size(), skin);

        SpritePtr sprite = FindSprite(path);
        if (!sprite) json.Fail(fmt::format("there is no sprite \"{}\" for the rig \"{}\"", path, _rig->name));
        return sprite;
    }

    void ReadBones(const LayeredJson& bones) {
        for (const LayeredJson* json : bones.Members()) {
            json->Allow({"parent", "aimAt", "position", "rotation", "scale", "sprite"});
            RigBone bone{.name = std::string(json->Key())};
            if (const LayeredJson* parent = json->Find("parent")) bone.parent = BoneAt(parent->Value());
            if (const LayeredJson* target = json->Find("aimAt")) bone.aimAt = BoneAt(target->Value());
            _rig->bones.push_back(std::move(bone));
        }
        if (_rig->bones.size() > Rig::kMaxBones) {
            bones.Value().Fail(fmt::format("a rig has at most {} bones", Rig::kMaxBones));
        }
    }

    void ReadSkins() {
        if (const LayeredJson* skins = _file.Find("skins")) {
            for (const LayeredJson* skin : skins->Members()) {
                for (const LayeredJson* bone : skin->Members()) {
                    // Called only for its failure when a skin names a bone that the rig lacks. The
                    // next line leaves out "parent" and "aimAt", since all skins share one
                    // hierarchy.
                    BoneNamed(bone->Key(), bone->Value());
                    bone->Allow({"position", "rotation", "scale", "sprite"});
                }
                // Each skin starts from a fresh copy of the shared bones, so that nothing from one
                // skin carries over to the next.
                LayeredJson bones = _file.Get("bones");
                bones.Cover(*skin);
                AddSkin(skin->Key(), bones);
            }
        }
        // Covers both a missing and an empty "skins", so that a rig has at least one skin.
        if (_rig->skins.empty()) AddSkin("default", _file.Get("bones"));
    }

    void AddSkin(std::string_view name, const LayeredJson& bones) {
        RigSkin& skin = _rig->skins.emplace_back(std::string(name));
        // One rest for every bone, in the rig's order, so that a `BoneIndex` works in the skin's
        // list too.
        for (const RigBone& bone : _rig->bones) skin.bones.push_back(ReadRest(bones.Get(bone.name)));
        // A sprite given to a bone that is not among the slots is never looked up, and its rest
        // keeps a null sprite.
        for (const BoneIndex slot : _rig->slots) {
            const LayeredJson* sprite = bones.Get(_rig->bones[slot].name).Find("sprite");
            if (sprite) skin.bones[slot].sprite = ReadSprite(sprite->Value(), name);
        }
    }

    static RigSkin::Rest ReadRest(const LayeredJson& bone) {
        RigSkin::Rest rest{.rotation = NumberOr(bone, "rotation", 0)};
        if (const LayeredJson* position = bone.Find("position"))
            rest.position = FromJson<Vec2>(position->Value());
        if (const LayeredJson* scale = bone.Find("scale")) {
            const JsonValue& value = scale->Value();
            rest.scale = value.IsNumber() ? Vec2(value.AsFloat()) : FromJson<Vec2>(value);
        }
        return rest;
    }

    void ReadAnimations(const LayeredJson& all) {
        // Finds an animation in the raw JSON, not among those already read, so a base may stand
        // before or after the animation that builds on it.
        const auto named = [&all](const JsonValue& name) -> const LayeredJson& {
            const LayeredJson* found = all.Find(name.AsString());
            if (!found) name.Fail("there is no such animation");
            return *found;
        };
        std::vector<const LayeredJson*> perSkin;
        if (const LayeredJson* names = _file.Find("perSkin")) {
            for (const JsonValue& name : names->Value().Items()) perSkin.push_back(&named(name));
        }
        for (const LayeredJson* json : all.Members()) {
            RigAnimation animation = ReadAnimation(json->Key(), OverBases(*json, named));
            // Compares addresses within `all`, so an animation listed twice in "perSkin" is still
            // added once for each skin.
            std::ranges::count(perSkin, json) > 0 ? AddForEachSkin(animation)
                                                  : _rig->animations.push_back(std::move(animation));
        }
    }

    void AddForEachSkin(const RigAnimation& animation) {
        for (const RigSkin& skin : _rig->skins) {
            RigAnimation& own = _rig->animations.emplace_back(animation);
            // For the skins "lv1" and "lv2", the animation "idle" becomes "lv1idle" and "lv2idle";
            // no plain "idle" is added.
            own.name = skin.name + animation.name;
            // Points into the rig's own vector, so no skin may be added or removed after this.
            own.skin = &skin;
        }
    }

    RigAnimation ReadAnimation(std::string_view name, const LayeredJson& json) const {
        const JsonValue& duration = json.Get("duration").Value();
        RigAnimation animation{
            .name = std::string(name), .duration = duration.AsFloat(), .blend = NumberOr(json, "blend", 0)};
        // `Skeleton::Advance` divides by the duration.
        if (animation.duration <= 0) duration.Fail("expected a time above 0");

        for (const LayeredJson* member : json.Members()) {
            if (member->Key() == "base" || member->Key() == "duration" || member->Key() == "blend") continue;
            // A key may name several bones with spaces between them, and each gets the same
            // channels: "legL legR" reads its member twice, once for each leg.
            std::istringstream boneNames{std::string(member->Key())};
            for (std::string boneName; boneNames >> boneName;) {
                const BoneIndex bone = BoneNamed(boneName, member->Value());
                for (const LayeredJson* channel : member->Members()) ReadChannel(*channel, bone, animation);
            }
        }
        return animation;
    }

    void ReadChannel(const LayeredJson& json, BoneIndex bone, RigAnimation& animation) const {
        if (json.Key() == "sprite") {
            for (const std::vector<JsonValue>& key : ReadKeys(json.Value(), 2)) {
                // Passing the mark as the skin replaces it with itself. The sprites of an
                // animation are looked up once and do not vary with the skin, even in animations
                // that are copied for each.
                animation.swaps.push_back({bone, key[0].AsFloat(), ReadSprite(key[1], kSkinMark)});
            }
            return;
        }
        const auto [first, last] = kChannels.equal_range(json.Key());
        if (first == last) json.Value().Fail("unknown key");
        for (auto it = first; it != last; ++it)
            animation.motions.push_back({bone, it->second, ReadCurve(json, it->second)});
    }

    LayeredJson _file;
    std::shared_ptr<Rig> _rig = std::make_shared<Rig>();
};

}  // namespace

RigPtr ReadRig(std::string_view name) {
    return RigReader(name).Read();
}
