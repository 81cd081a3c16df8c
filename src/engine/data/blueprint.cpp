/*
 * Merges a template's JSON and the bases it names into one Blueprint tree. For each object Lay
 * puts down the base, then records the JSON as a source, then merges components by key and
 * children by name, calling itself for every child. Each sources list thus runs from the deepest
 * base to the outermost file. One Planner serves one tree: its file cache, open bases and object
 * count are shared by the whole recursion.
 */
#include "engine/data/blueprint.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/data/resources.h"

namespace {

constexpr int kMaxDepth = 64;
/// A few files that each use the next several times would otherwise fill the memory.
constexpr int kMaxObjects = 20'000;

class Planner {
public:
    void Lay(Blueprint& node, const JsonValue& json, const Blueprint& fileRoot, int depth) {
        // Children and bases both add 1 to the depth, so 64 still passes and 65 fails.
        if (depth > kMaxDepth) json.Fail(fmt::format("nested more than {} deep", kMaxDepth));
        // The base goes first, so that the components to remove and the children to override are
        // there already.
        if (const auto base = json.Find("base")) LayBase(node, *base, depth);
        node.sources.push_back({json, &fileRoot});

        if (const auto components = json.Find("components")) {
            for (const auto& [key, fields] : components->Members())
                LayComponent(node, key, {fields, &fileRoot});
        }
        if (const auto children = json.Find("children")) {
            std::vector<const Blueprint*> added;
            for (const JsonValue& child : children->Items()) {
                Lay(FindOrAddChild(node, child, added), child, fileRoot, depth + 1);
            }
        }
    }

private:
    void LayBase(Blueprint& node, const JsonValue& base, int depth) {
        const std::string path = TemplatePath(base.AsString());
        // Only bases still being laid are in this list, so two siblings may share one. The JSON
        // given to From has no path here, so a template that names itself is caught when its file
        // comes up the second time.
        if (std::ranges::count(_openBases, path) > 0) base.Fail(fmt::format("{} is built on itself", path));
        if (!_files.contains(path)) {
            if (!Resources::Locate(path)) base.Fail(fmt::format("{}: no such file", path));
            _files.emplace(path, Resources::ReadJson(path));
        }
        _openBases.push_back(path);
        // The node itself becomes the file root, as the base's sources belong to the tree that
        // starts here and not to the outer file. The reference into _files stays valid while
        // deeper bases add entries, because std::map does not move its elements.
        Lay(node, _files.at(path), node, depth + 1);
        _openBases.pop_back();
    }

    static void LayComponent(Blueprint& node, std::string_view key, const Blueprint::Source& source) {
        auto plan = std::ranges::find(node.components, key, &Blueprint::ComponentPlan::key);
        // Null drops what was laid under exactly this key, sources included. A file further out
        // can add the component afresh.
        if (source.json.IsNull()) {
            if (plan == node.components.end()) source.json.Fail("the base has no such component to remove");
            node.components.erase(plan);
            return;
        }
        if (plan == node.components.end()) {
            // The part from '#' on only tells components of one type apart: "Light#2" looks up
            // "Light" but keeps the whole text as its key.
            const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
            if (!type) source.json.Fail("unknown component, or one that needs its namespace");
            // The insert may reallocate, so plan takes the new iterator.
            plan = node.components.insert(plan, {std::string(key), type, {}, {}});
        }
        plan->sources.push_back(source);
    }

    /// An entry overrides the inherited child of its name. Entries of one list never override each other.
    Blueprint& FindOrAddChild(Blueprint& node, const JsonValue& json, std::vector<const Blueprint*>& added) {
        const JsonValue nameValue = json.Get("name");
        std::string_view name = nameValue.AsString();
        Blueprint* parent = &node;
        // For "Body/Arm/Hand" this steps into Body and then Arm, and leaves "Hand" as the name to
        // look up. All parts but the last must exist already.
        for (size_t slash; (slash = name.find('/')) != std::string_view::npos;
             name.remove_prefix(slash + 1)) {
            parent = FindChild(*parent, name.substr(0, slash));
            if (!parent) nameValue.Fail(fmt::format("no object \"{}\" on this path", name.substr(0, slash)));
        }

        Blueprint* child = FindChild(*parent, name);
        // A match that this same list created does not count: with no inherited "Gun", two entries
        // of that name make two children.
        if (!child || std::ranges::count(added, child) > 0) {
            // Counts the children created in the whole tree, not the root, and not entries that
            // merge into an existing child.
            if (++_objectCount > kMaxObjects) json.Fail(fmt::format("more than {} objects", kMaxObjects));
            // Each child has its own allocation, so the pointers in added and in the sources
            // survive when the vector grows.
            child = parent->children.emplace_back(std::make_unique<Blueprint>()).get();
            child->name = name;
            added.push_back(child);
        }
        return *child;
    }

    static Blueprint* FindChild(const Blueprint& node, std::string_view name) {
        // Of several children with the same name the first is found, so the others cannot be
        // reached by name.
        const auto child = std::ranges::find(node.children, name, &Blueprint::name);
        return child == node.children.end() ? nullptr : child->get();
    }

    std::map<std::string, JsonValue> _files;
    std::vector<std::string> _openBases;
    int _objectCount = 0;
};

}  // namespace

std::unique_ptr<Blueprint> Blueprint::From(const JsonValue& json) {
    auto root = std::make_unique<Blueprint>();
    Planner().Lay(*root, json, *root, 0);
    return root;
}

std::string TemplatePath(std::string_view name) {
    return fmt::format("templates/{}.json", name);
}
