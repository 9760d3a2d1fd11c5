/*
 * Finds the scene object that a path means and the part of it that a handle can hold. Candidates
 * chooses between exact steps and a search by the path's first character and returns every match
 * it considers equal. ResolveObjectPath accepts exactly one match and reports none or several
 * through the reader, giving an empty handle.
 */
#include "engine/assets/object_path.hpp"

#include "engine/scene/component.hpp"

namespace Engine {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

Objects Only(Handle<SceneObject> object) { return object ? Objects{object} : Objects{}; }

// Takes one step off the front and calls itself with the rest: "../Lamp" goes to the parent, then
// looks for its child "Lamp". Stepping above the root passes null on, which ends as an empty
// result.
Handle<SceneObject> StepExactly(SceneObject* from, std::string_view path) {
    if (!from || path.empty() || path == ".") return from;
    if (path == "..") return from->Parent();
    if (path.starts_with("./")) return StepExactly(from, path.substr(2));
    if (path.starts_with("../")) return StepExactly(from->Parent(), path.substr(3));
    return from->FindChild(path);
}

Objects EndingIn(const SceneObject& top, std::string_view path) {
    Objects found;
    for (const Handle<SceneObject>& object : top.Subtree()) {
        // Each object is tried as the start of the path, so "Arm/Hand" is found wherever an Arm
        // with such a child lies.
        if (const Handle<SceneObject> match = object->FindChild(path)) found.push_back(match);
    }
    return found;
}

Objects Nearest(SceneObject& start, std::string_view path) {
    // The first level with a match ends the climb, so an equal name further up does not make a
    // path ambiguous. Two matches below the same ancestor are both returned, and the caller
    // reports them.
    for (SceneObject* top = &start; top; top = top->Parent()) {
        if (const Handle<SceneObject> child = top->FindChild(path)) return {child};
        if (Objects found = EndingIn(*top, path); !found.empty()) return found;
    }
    // The root is nobody's child, so FindChild cannot yield it and its name is compared here.
    return Only(start.Root().Name() == path ? &start.Root() : nullptr);
}

Objects Candidates(SceneObject& start, std::string_view path) {
    if (path.starts_with('/')) return Only(StepExactly(&start.Root(), path.substr(1)));
    if (path.starts_with('.')) return Only(StepExactly(&start, path));
    return Nearest(start, path);
}

}  // namespace

Handle<SceneObject> ResolveObjectPath(SceneObject& start, std::string_view path, const ContentNode& where,
                                      ContentReader& reader) {
    const Objects found = Candidates(start, path);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        std::vector<std::string_view> names;
        // Suggestions come from the whole tree, not just from below `start`.
        for (const Handle<SceneObject>& object : start.Root().Subtree()) names.push_back(object->Name());
        reader.Unknown(where, "there is no object", path, names);
    } else {
        reader.Error(where, fmt::format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
    }
    return {};
}

Handle<Object> AcceptedPart(Object& object, const ValueInfo& handle) {
    if (handle.accepts(object)) return object;
    const auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    return sceneObject ? sceneObject->FindFirst(handle.accepts, SceneObject::Reach::Self, true) : nullptr;
}

}  // namespace Engine
