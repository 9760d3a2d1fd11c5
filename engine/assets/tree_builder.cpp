/*
 * Builds a tree of scene objects from a file's nodes in two passes. MakeTemplate or MakeScene
 * creates objects and components, and Shape records an Entry for each described object. Fill then
 * goes through the entries in that order, reads settings and component fields, hands layers down
 * and calls OnFieldsSet. Entries point into the nodes and objects of the first pass, so both must
 * stay in place until Fill is done.
 */
#include "engine/assets/tree_builder.hpp"

#include <algorithm>

#include "engine/assets/content.hpp"
#include "engine/assets/object_path.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// ReadSetting reports any key missing here as unknown, so this also lists keys that are read
// elsewhere, such as `children`. A new key needs an entry here and code that reads it.
constexpr std::array<std::string_view, 11> ObjectKeys{"name",  "template", "overrides", "children", "rect", "active",
                                                      "layer", "tag",      "position",  "rotation", "scale"};

// Components go by their type's name, which sets them apart from an object's own keys by its capital.
std::string_view ComponentName(const ContentNode& entry) {
    const std::string& key = entry.Key();
    // `rect` is the one component key in lower case. The result may view the entry's own key, so
    // it must not outlive the node.
    if (key == "rect") return "Engine.RectTransform";
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) ? std::string_view(key) : "";
}

void InheritLayers(const SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        // The child changes before its own children are visited, so a layer travels down until it
        // meets a child with a layer other than the default.
        if (child->Layer() == DefaultLayer) child->SetLayer(object.Layer());
        InheritLayers(*child);
    }
}

}  // namespace

SceneObject& TreeBuilder::MakeTemplate(const ContentNode& node, std::string name) {
    SceneObject& root = MakeObject(node);
    // The name passed in is a fallback for a root that gives none itself.
    if (!node.Find("name")) root.SetName(std::move(name));
    Shape(node, root);
    return root;
}

SceneObject& TreeBuilder::MakeScene(const ContentNode& node, std::string name) {
    SceneObject& holder = *SceneObject::CreateTemplate(std::move(name));
    for (const ContentNode& entry : node.Items()) {
        if (entry.Key() == "objects") {
            MakeChildren(entry, holder);
        } else {
            reader.Unknown(entry, "a scene has no key", entry.Key(), {"objects"});
        }
    }
    return holder;
}

SceneObject& TreeBuilder::MakeObject(const ContentNode& node) {
    const ContentNode* path = node.Find("template");
    const Handle<SceneObject> original = path ? reader.GetContent().LoadToPlace(*path) : nullptr;
    // When the template cannot be loaded an empty object takes its place, so the rest of the file
    // is still built and checked.
    SceneObject& object = original ? CloneAsTemplate(*original) : *SceneObject::CreateTemplate("");
    if (const ContentNode* given = node.Find("name")) object.SetName(reader.Read<std::string>(*given));
    // Everything cloned from a template is noted at the place that uses it. MakeParts later notes
    // a more exact place for components that have an entry of their own.
    for (const Handle<SceneObject>& made : object.Subtree()) reader.GetContent().NoteOrigin(*made, node.Where());
    return object;
}

void TreeBuilder::MakeChildren(const ContentNode& list, SceneObject& parent) {
    for (const ContentNode& node : list.AsList()) {
        if (!node.Find("name") && !node.Find("template")) reader.Error(node, "an object needs a name or a template");
        SceneObject& child = MakeObject(node);
        // The child joins its parent before it is shaped, so paths in its overrides are resolved
        // with the tree around it.
        child.Release(parent);
        Shape(node, child);
    }
}

void TreeBuilder::Shape(const ContentNode& node, SceneObject& object) {
    if (!node.IsMap()) return reader.Error(node, "expected the keys of an object");
    // Recorded before the overrides and children are visited, so Fill reaches an object before the
    // ones below it, and an override's values come after those of the object that holds it.
    entries.push_back({&object, &node, MakeParts(node, object)});
    for (const ContentNode& entry : node.Items()) {
        if (entry.Key() == "overrides") ShapeOverrides(entry, object);
        if (entry.Key() == "children") MakeChildren(entry, object);
    }
}

void TreeBuilder::ShapeOverrides(const ContentNode& overrides, SceneObject& object) {
    if (!overrides.IsMap()) return reader.Error(overrides, "expected paths, each with the keys of an object");
    for (const ContentNode& node : overrides.Items()) {
        const Handle<SceneObject> target = ResolveObjectPath(object, node.Key(), node, reader);
        if (!target) continue;
        // ResolveObjectPath also searches around the ancestors, so a path may lead to a sibling.
        // Overrides may change just what lies below their object.
        if (!target->IsChildOf(object)) {
            reader.Error(node, fmt::format("\"{}\" is no part of {}", node.Key(), object.Name()));
            continue;
        }
        // Names are set in this pass, not in Fill, so paths resolved later already see the new
        // name.
        if (const ContentNode* name = node.Find("name")) target->SetName(reader.Read<std::string>(*name));
        Shape(node, *target);
    }
}

// Each mention of a type takes the object's next component of that type, and adds one when there is none left.
std::vector<TreeBuilder::Part> TreeBuilder::MakeParts(const ContentNode& node, SceneObject& object) {
    std::vector<Part> parts;
    for (const ContentNode& entry : node.Items()) {
        const std::string_view name = ComponentName(entry);
        const TypeInfo* type = name.empty() ? nullptr : reader.FindType(entry, name, typeid(Component));
        if (!type) continue;
        const auto isUnclaimed = [&](const Component& component) {
            const auto claims = [&](const Part& part) { return part.component == &component; };
            // The type must match exactly; a subclass does not count. With one Light on a cloned
            // object, a first `Light` entry takes it and a second adds another.
            return &component.GetType() == type && std::ranges::none_of(parts, claims);
        };
        Component* existing = object.FindFirst(isUnclaimed, SceneObject::Reach::Self, true);
        Component& component = existing ? *existing : object.AddComponent(*type);
        reader.GetContent().NoteOrigin(component, entry.Where());
        parts.push_back({component, &entry});
    }
    return parts;
}

void TreeBuilder::Fill(SceneObject& root) {
    // The order matters: layers can be handed down once all settings are read, and OnFieldsSet
    // must see every field of the tree filled.
    for (const Entry& entry : entries) FillObject(entry);
    InheritLayers(root);
    for (const Handle<Component>& component : root.GetComponentsInChildren<Component>(true)) component->OnFieldsSet();
}

void TreeBuilder::FillObject(const Entry& entry) {
    // Paths to scene objects in the values below start from this object.
    reader.sceneObject = entry.object;
    for (const ContentNode& setting : entry.node->Items()) {
        if (!ComponentName(setting).empty()) continue;
        // Find gives one entry for a key, so another with the same key differs from it and is
        // reported. It is still read. Component entries are skipped above, because a type may
        // appear several times.
        if (entry.node->Find(setting.Key()) != &setting) {
            reader.Error(setting, fmt::format("\"{}\" is given twice", setting.Key()));
        }
        ReadSetting(setting, *entry.object);
    }
    for (const auto& [component, fields] : entry.parts) {
        if (component) reader.ReadObject(*fields, component->GetType(), component->Address());
    }
}

void TreeBuilder::ReadSetting(const ContentNode& setting, SceneObject& object) {
    const std::string& key = setting.Key();
    Transform& transform = object.GetTransform();
    if (key == "active") object.SetActive(reader.Read<bool>(setting));
    if (key == "layer") object.SetLayer(ReadLayer(setting, reader));
    if (key == "tag") object.SetTag(reader.Read<std::string>(setting));
    if (key == "position") transform.SetLocalPosition(reader.Read<Vector3>(setting));
    if (key == "rotation") transform.SetLocalRotation(reader.Read<Quaternion>(setting));
    if (key == "scale") transform.SetLocalScale(reader.Read<Vector3>(setting));
    // Keys that the first pass has dealt with, such as `name`, match no branch above but are in
    // the list, so they pass silently.
    if (std::ranges::find(ObjectKeys, key) == ObjectKeys.end()) {
        reader.Unknown(setting, "an object has no key", key, {ObjectKeys.begin(), ObjectKeys.end()});
    }
}

}  // namespace Engine
