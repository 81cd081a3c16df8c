// A template is made in three passes: its blueprint, then all objects and components, then their
// fields. So a reference finds its target wherever that is written, and templates may name each other.
#include "engine/data/templates.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/rect_transform.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/data/blueprint.h"
#include "engine/data/layers.h"
#include "engine/data/resources.h"

namespace {

/// How many templates may be waiting for one that they name.
constexpr int kMaxOpenTemplates = 32;

constexpr std::string_view kRectKeys[] = {"anchor", "pivot", "size", "inset"};
constexpr std::string_view kOtherKeys[] = {"base", "name",  "components", "children", "index", "active",
                                           "tag",  "layer", "position",   "rotation", "scale"};

/// The value that the last file to mention `key` gives it.
std::optional<JsonValue> Latest(const Blueprint& node, std::string_view key) {
    for (auto source = node.sources.rbegin(); source != node.sources.rend(); ++source) {
        if (auto value = source->json.Find(key)) return value;
    }
    return std::nullopt;
}

void CheckKeys(const JsonValue& json) {
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::count(kRectKeys, key) + std::ranges::count(kOtherKeys, key) == 0)
            value.Fail("unknown key");
    }
}

/// Four numbers as two points.
std::pair<Vec2, Vec2> ReadCorners(const JsonValue& json) {
    // The second pair is taken as a point as it stands and not added to the first.
    const auto four = FromJson<Rect>(json);
    return {four.Min(), four.Size()};
}

void PlaceRect(RectTransform& rect, const Blueprint& node) {
    const auto anchor = Latest(node, "anchor");
    const auto inset = Latest(node, "inset");
    // An inset without an anchor stretches the rectangle over its whole parent, from (0, 0) to (1,
    // 1). Two numbers are a single point for both anchors, four are the lower left and the upper
    // right. With neither key the anchors stay as they were created.
    if (anchor || inset) {
        std::pair corners{Vec2(0), Vec2(1)};
        if (anchor && anchor->Items().size() == 2) {
            corners.first = corners.second = FromJson<Vec2>(*anchor);
        } else if (anchor) {
            corners = ReadCorners(*anchor);
        }
        rect.SetAnchorMin(corners.first);
        rect.SetAnchorMax(corners.second);
    }
    if (const auto pivot = Latest(node, "pivot")) rect.SetPivot(FromJson<Vec2>(*pivot));

    // These three overlap, so a later file's word must beat an earlier file's whichever it uses.
    for (const Blueprint::Source& source : node.sources) {
        // Within one file the inset comes first, then size, then position, so the later of them
        // wins where they overlap. Margins point inwards but the upper right offset grows
        // outwards, hence the minus: 10, 20, 30, 40 sets the offsets (10, 20) and (-30, -40).
        if (const auto margins = source.json.Find("inset")) {
            const auto [lowerLeft, upperRight] = ReadCorners(*margins);
            rect.SetOffsetMin(lowerLeft);
            rect.SetOffsetMax(-upperRight);
        }
        if (const auto size = source.json.Find("size")) rect.SetSizeDelta(FromJson<Vec2>(*size));
        if (const auto position = source.json.Find("position"))
            rect.SetAnchoredPosition3D(FromJson<Vec3>(*position));
    }
}

void Place(Transform& transform, const Blueprint& node) {
    if (RectTransform* rect = transform.AsRect()) {
        PlaceRect(*rect, node);
    } else if (const auto position = Latest(node, "position")) {
        transform.SetLocalPosition(FromJson<Vec3>(*position));
    }
    if (const auto turn = Latest(node, "rotation")) {
        transform.SetLocalEulerAngles(turn->IsNumber() ? Vec3(0, 0, turn->AsFloat()) : FromJson<Vec3>(*turn));
    }
    if (const auto scale = Latest(node, "scale")) {
        // A single number scales x and y and leaves z at 1, so 2 becomes (2, 2, 1). Otherwise the
        // JSON is read over a vector of ones, so that a factor which the read leaves untouched
        // stays 1.
        Vec3 factors = scale->IsNumber() ? Vec3(Vec2(scale->AsFloat()), 1) : Vec3(1);
        if (!scale->IsNumber()) Codec<Vec3>::Read(factors, *scale, {});
        transform.SetLocalScale(factors);
    }
}

// Makes the node, then its children below it. Interface objects spread downwards: once a parent
// has a rectangle its whole subtree gets them, also nodes without any rectangle key. No component
// field is read here.
void MakeObjects(Blueprint& node, Transform& parent) {
    const bool isInterface = parent.AsRect() || std::ranges::any_of(kRectKeys, [&](auto key) {
                                 return Latest(node, key).has_value();
                             });
    // Stored before anything below can throw, because `Build` finds the half-made tree through the
    // root's `made` when it has to destroy it.
    node.made =
        SceneObject::Create(node.name, parent, isInterface ? ObjectKind::Interface : ObjectKind::World);
    SceneObject& object = *node.made;

    for (const Blueprint::Source& source : node.sources) CheckKeys(source.json);
    if (const auto active = Latest(node, "active")) object.SetActive(active->AsBool());
    if (const auto tag = Latest(node, "tag")) object.SetTag(tag->AsString());
    const auto layer = Latest(node, "layer");
    object.SetLayer(layer ? ReadLayer(*layer) : parent.GetObject().Layer());
    Place(object.GetTransform(), node);

    for (Blueprint::ComponentPlan& plan : node.components) plan.made = object.AddComponent(*plan.type);
    for (const auto& child : node.children) MakeObjects(*child, object.GetTransform());
    // Waits until all siblings exist, since an index may lie beyond those made so far. The moves
    // happen in the order of the children, so a later one can shift an earlier one again.
    for (const auto& child : node.children) {
        if (const auto index = Latest(*child, "index"))
            child->made->GetTransform().SetSiblingIndex(FromJson<int>(*index));
    }
}

// Applies the sources in order, so a later file overwrites single fields and leaves the rest.
// `MakeObjects` must have finished the whole tree, as both the component and the root of each
// source's file are dereferenced here.
void ReadComponent(const Blueprint::ComponentPlan& plan) {
    Component& component = *plan.made;
    const Schema& schema = plan.type->schema();
    std::vector<JsonValue> read;
    for (const auto& [json, fileRoot] : plan.sources) {
        const ReadContext context{
            .overriding = !read.empty(), .holder = &component.GetObject(), .fileRoot = &*fileRoot->made};
        for (const auto& [name, value] : json.Members()) {
            // Handled ahead of the schema, so "enabled" works on every component type. The cast to
            // void* yields the address of the most derived object, which can differ from that of
            // its `Component` part.
            if (name == "enabled") {
                component.SetEnabled(value.AsBool());
            } else if (!schema.ReadField(dynamic_cast<void*>(&component), name, value, context)) {
                value.Fail("unknown field");
            }
        }
        read.push_back(json);
    }
    // Checked against all sources together, so that an earlier file can supply a required field
    // which a later one leaves out.
    schema.CheckRequired(read);
}

void ReadFields(const Blueprint& node) {
    for (const Blueprint::ComponentPlan& plan : node.components) ReadComponent(plan);
    for (const auto& child : node.children) ReadFields(*child);
}

class TemplateCache : public System {
public:
    static constexpr Phase kPhase = Phase::Never;

    Ref<SceneObject> Get(const std::string& path) {
        // Nested builds may add other paths while this reference is in use; a std::map does not
        // move its elements, so it stays good. A build that throws before setting it leaves the
        // entry empty, and the next call tries again.
        Ref<SceneObject>& cached = _byPath[path];
        if (cached) return cached;
        const std::string_view file = std::string_view(path).substr(path.rfind('/') + 1);
        return Build(Resources::ReadJson(path), file.substr(0, file.rfind('.')), cached);
    }

    /// Sets `result` before it reads any field, for the templates that name this one in turn.
    Ref<SceneObject> Build(const JsonValue& json, std::string_view defaultName, Ref<SceneObject>& result) {
        // Counts builds nested in one another, so the 33rd is refused. This check and the parsing
        // come before the increment, so a throw from them needs no decrement.
        if (_openCount >= kMaxOpenTemplates) json.Fail("too long a chain of templates that name each other");
        const std::unique_ptr<Blueprint> blueprint = Blueprint::From(json);
        const auto name = json.Find("name");
        blueprint->name = name ? std::string_view(name->AsString()) : defaultName;

        ++_openCount;
        try {
            MakeObjects(*blueprint, World::Get().TemplateRoot());
            result = blueprint->made;
            ReadFields(*blueprint);
        } catch (...) {
            --_openCount;
            if (blueprint->made) blueprint->made->DestroyNow();
            throw;
        }
        --_openCount;
        return result;
    }

private:
    std::map<std::string, Ref<SceneObject>> _byPath;
    int _openCount = 0;
};

}  // namespace

Ref<SceneObject> Templates::Get(std::string_view name) {
    return Runtime::Use<TemplateCache>().Get(TemplatePath(name));
}

Ref<SceneObject> Templates::GetScene(std::string_view name) {
    return Runtime::Use<TemplateCache>().Get(fmt::format("scenes/{}.json", name));
}

bool Templates::Exists(std::string_view name) {
    return Resources::Locate(TemplatePath(name)).has_value();
}

// The result goes into a local and not into the cache, so every call makes a new template.
Ref<SceneObject> Templates::Build(const JsonValue& json) {
    Ref<SceneObject> result;
    return Runtime::Use<TemplateCache>().Build(json, "Object", result);
}
