/*
 * Keeps the tree of scene objects with their components, and works out which of them are active.
 * Creating, moving and releasing an object follow one order: the links change first, then the
 * activity flags of the subtree, and only then do hooks run. Searches and messages share Walk, and
 * messages gather their receivers before calling the first. A template root stands in no list of
 * siblings and stays inactive, with all below it, until Release.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// The first name of a path, and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // "a/b/c" gives "a" and "b/c". Without a slash the first part is the whole path and the rest
    // is empty.
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

// Matches the start against the first name and leaves the rest to FindChild, which comes back here
// for each child. An empty rest ends the path, so "a/" finds the same as "a".
Handle<SceneObject> FollowPath(SceneObject& start, std::string_view path) {
    const auto [name, rest] = SplitPath(path);
    if (start.Name() != name) return {};
    return rest.empty() ? Handle<SceneObject>(start) : start.FindChild(rest);
}

// Lists parents before their children. The starting object is added untested, and skipping an
// inactive child skips everything below it.
void CollectSubtree(SceneObject& object, bool includeInactive, std::vector<Handle<SceneObject>>& found) {
    found.emplace_back(object);
    for (SceneObject* child : object.Children()) {
        if (includeInactive || child->IsActiveSelf()) CollectSubtree(*child, includeInactive, found);
    }
}

std::vector<Handle<SceneObject>> ActiveObjects() {
    std::vector<Handle<SceneObject>> found;
    for (SceneObject* root : Service<Scenes>().Roots()) {
        if (root->IsActiveSelf()) CollectSubtree(*root, false, found);
    }
    return found;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Base<Object>()
        .Field("active", &SceneObject::isActiveSelf)
        .Field("layer", &SceneObject::layer)
        .Field("tag", &SceneObject::tag);
}

SceneObject& SceneObject::Make(std::string name) {
    auto& object = static_cast<SceneObject&>(Adopt(std::unique_ptr<Object>(new SceneObject()), TypeOf<SceneObject>()));
    object.SetName(std::move(name));
    // Uses Attach because AddComponent looks at the present transform, and there is none yet.
    object.Attach(TypeOf<Transform>());
    return object;
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    SceneObject& object = Make(std::move(name));
    object.Link(parent.Get());
    // Below a template this changes nothing, as the parent is inactive, so the new object sleeps
    // until the template is released.
    object.RefreshActivity();
    if (parent) parent->Notify(Reach::Self, &Component::OnChildrenChanged);
    return object;
}

Handle<SceneObject> SceneObject::CreateTemplate(std::string name) {
    SceneObject& object = Make(std::move(name));
    object.isTemplateRoot = true;
    return object;
}

void SceneObject::Release(Handle<SceneObject> newParent, bool keepWorldPlacement) {
    // Cleared first, since CanBeActive is false as long as it is set.
    isTemplateRoot = false;
    MoveUnder(newParent.Get(), keepWorldPlacement);
    RefreshActivity();
    if (newParent) newParent->Notify(Reach::Self, &Component::OnChildrenChanged);
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromRoots = path.starts_with('/');
    for (const Handle<SceneObject>& start : ActiveObjects()) {
        if (fromRoots && start->parent) continue;
        // The flag counts as 1 here and so drops the leading slash. Without a slash the path may
        // begin at any active object, so "b/c" is also found below "a".
        const Handle<SceneObject> found = FollowPath(*start, path.substr(fromRoots));
        // FollowPath also passes through inactive children, so the result needs its own test.
        if (found && found->isActiveInHierarchy) return found;
    }
    return {};
}

std::vector<Handle<SceneObject>> SceneObject::FindWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> found = ActiveObjects();
    std::erase_if(found, [tag](const Handle<SceneObject>& object) { return object->tag != tag; });
    return found;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + Name() : Name(); }

void SceneObject::SetActive(bool value) {
    isActiveSelf = value;
    RefreshActivity();
}

// Relies on the parent's flag being up to date, which is why SpreadActivity goes from the top
// down.
bool SceneObject::CanBeActive() const {
    return isActiveSelf && !isTemplateRoot && !IsBeingDestroyed() && (!parent || parent->isActiveInHierarchy);
}

// All flags change before any hook runs, and each component then looks at the flags as they are by its turn.
// That is what lets a hook activate, deactivate or destroy anything at all.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Reconcile(affected);
}

void SceneObject::Reconcile(const std::vector<Component*>& affected) {
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // Where the flag stays the same, the objects below are unaffected and the walk ends. If A is
    // switched off and its child B already was, only A's components are gathered.
    if (isActiveInHierarchy == CanBeActive()) return;
    isActiveInHierarchy = !isActiveInHierarchy;
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

SceneObject& SceneObject::Root() const { return parent ? parent->Root() : const_cast<SceneObject&>(*this); }

void SceneObject::SetParent(Handle<SceneObject> newParent, bool keepWorldPlacement) {
    // Naming the present parent again therefore keeps the place among the siblings and calls no
    // hooks.
    if (newParent.Get() == parent || IsBeingDestroyed()) return;
    if (isTemplateRoot) return Log::Error("A template cannot be given a parent.", this);
    // IsChildOf counts the object itself, so it cannot become its own parent either. A loop would
    // leave Root and Path without an end.
    if (newParent && newParent->IsChildOf(*this)) return Log::Error("An object cannot be put below itself.", this);

    const Handle<SceneObject> oldParent = parent;
    // Must come before the move, because Siblings finds the list through the old parent.
    Unlink();
    MoveUnder(newParent.Get(), keepWorldPlacement);
    RefreshActivity();
    Notify(Reach::Descendants, &Component::OnParentChanged);
    if (oldParent) oldParent->Notify(Reach::Self, &Component::OnChildrenChanged);
    if (newParent) newParent->Notify(Reach::Self, &Component::OnChildrenChanged);
}

// Reads the world placement while the old parent is still set. For unrotated, unscaled parents at
// x = 5 and then x = 2, a local x of 1 means 6 in the world: keeping that makes the local x 4,
// otherwise it stays 1 and the object lands at 3.
void SceneObject::MoveUnder(SceneObject* newParent, bool keepWorldPlacement) {
    const TrsParts world{transform->Position(), transform->Rotation(), transform->LossyScale()};
    Link(newParent);
    transform->MarkChanged();
    if (keepWorldPlacement) transform->SetWorldPlacement(world);
}

// For a template root this gives the list of roots although it is not in it, so callers test
// isTemplateRoot first.
std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : Service<Scenes>().roots; }

void SceneObject::Link(SceneObject* newParent) {
    // Comes before the new parent is set, since Root still has to follow the old one. An object
    // that leaves its parent stays in that tree's scene; one that had no parent joins the active
    // scene.
    if (!newParent) scene = parent ? Root().scene : Service<Scenes>().activeScene;
    parent = newParent;
    Siblings().push_back(this);
}

// Searches from the back, where the youngest are and where teardown begins.
void SceneObject::Unlink() {
    std::vector<SceneObject*>& siblings = Siblings();
    const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
    // The base of a reverse iterator is one element further on: for b in a, b, c it points at c,
    // hence the step. An object that is not listed is left alone, so a second Unlink does no harm.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
}

int SceneObject::SiblingIndex() const {
    return isTemplateRoot ? 0 : static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (isTemplateRoot || IsBeingDestroyed() || index == SiblingIndex()) return;
    Unlink();
    std::vector<SceneObject*>& siblings = Siblings();
    // The index counts in the list without this object. In a, b, c, moving a to 1 gives b, a, c;
    // moving it to 2, or to a negative index, puts it last.
    siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(), this);
    if (parent) parent->Notify(Reach::Self, &Component::OnChildrenChanged);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // Goes on after a failed match, so of two children with the same name the second is found if
    // only it has the rest of the path.
    for (SceneObject* child : children) {
        if (const Handle<SceneObject> found = FollowPath(*child, path)) return found;
    }
    return {};
}

std::vector<Handle<SceneObject>> SceneObject::Subtree(bool includeInactive) const {
    std::vector<Handle<SceneObject>> found;
    CollectSubtree(const_cast<SceneObject&>(*this), includeInactive, found);
    return found;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) throw std::invalid_argument(type.fullName + " is not a component.");
    if (IsBeingDestroyed()) throw MissingObjectError("The scene object has been destroyed.");
    // An object has one transform, so asking for its type or a base of it returns the present one.
    // A more derived type goes on to Attach, which replaces it.
    if (transform->GetType().IsA(type)) return *transform;
    // Requirements are added first, each with its own in turn, so on an active object they have
    // woken before the component that needs them.
    for (const auto required : type.requirements) {
        if (!GetComponent(required())) AddComponent(required());
    }
    Component& component = Attach(type);
    // On an active object this wakes the component before the call returns; on an inactive one or
    // a template it waits.
    component.Reconcile();
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    auto& component = static_cast<Component&>(type.CreateObject());
    component.sceneObject = this;
    if (type.IsA(TypeOf<Transform>())) {
        ReplaceTransform(static_cast<Transform&>(component));
    } else {
        components.push_back(&component);
    }
    return component;
}

// Puts the new transform at the front and makes it current before the old one is destroyed. In the
// other order Detach would take the old one for the current transform and destroy the whole
// object.
void SceneObject::ReplaceTransform(Transform& replacement) {
    components.insert(components.begin(), &replacement);
    Transform* old = std::exchange(transform, &replacement);
    if (!old) return;
    CopyFields(TypeOf<Transform>(), &replacement, old);
    // An object that was never moved takes the default place of its new transform.
    if (old->LocalPosition() != Vector3()) replacement.SetLocalPosition(old->LocalPosition());
    // The children's world placement depends on this transform, so they are told that it has
    // changed.
    for (SceneObject* child : children) child->transform->MarkChanged();
    DestroyImmediate(old);
}

// No object is without a transform, so destroying that destroys the object.
void SceneObject::Detach(Component& component) {
    std::erase(components, &component);
    if (&component == transform) DestroyImmediate(this);
}

// Stops at the first component for which `visit` is true. The object that the walk starts from always takes part.
template <class Visit>
bool SceneObject::Walk(Reach reach, bool includeInactive, const Visit& visit) const {
    if (std::ranges::any_of(components, visit)) return true;
    if (reach == Reach::Descendants) {
        return std::ranges::any_of(children, [&](const SceneObject* child) {
            // Tests the child's own flag, so a search that starts from an inactive object still
            // reaches children that are not switched off themselves.
            return (includeInactive || child->isActiveSelf) && child->Walk(reach, includeInactive, visit);
        });
    }
    // Does nothing for Reach::Self. Each ancestor is walked with Self, so that it adds its own
    // components and does not climb again.
    for (const SceneObject* above = parent; above && reach == Reach::Ancestors; above = above->parent) {
        if ((includeInactive || above->isActiveInHierarchy) && above->Walk(Reach::Self, true, visit)) return true;
    }
    return false;
}

Component* SceneObject::FindFirst(const Filter& filter, Reach reach, bool includeInactive) const {
    Component* found = nullptr;
    Walk(reach, includeInactive, [&](Component* component) {
        if (filter(*component)) found = component;
        return found != nullptr;
    });
    return found;
}

std::vector<Component*> SceneObject::FindAll(const Filter& filter, Reach reach, bool includeInactive) const {
    std::vector<Component*> found;
    Walk(reach, includeInactive, [&](Component* component) {
        if (filter(*component)) found.push_back(component);
        // Never true, so the walk goes through all components in reach.
        return false;
    });
    return found;
}

// A component of a derived type also matches; of several, the one that comes first in the list is
// returned.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    return FindFirst([&type](const Component& component) { return component.GetType().IsA(type); }, Reach::Self, true);
}

bool SceneObject::SendMessage(std::string_view message, const MessageArgument& argument) const {
    return Send(Reach::Self, message, argument);
}

bool SceneObject::BroadcastMessage(std::string_view message, const MessageArgument& argument) const {
    return Send(Reach::Descendants, message, argument);
}

bool SceneObject::SendMessageUpwards(std::string_view message, const MessageArgument& argument) const {
    return Send(Reach::Ancestors, message, argument);
}

bool SceneObject::Send(Reach reach, std::string_view message, const MessageArgument& argument) const {
    bool wasReceived = false;
    // The receivers are gathered before the first call, so a message may add or remove components
    // without disturbing the walk. Those added meanwhile do not get it, and those destroyed are
    // skipped.
    for (Component* component : FindAll(&Component::HasWoken, reach, true)) {
        if (component->IsAlive()) wasReceived |= component->Receive(message, argument);
    }
    return wasReceived;
}

// Silent during destruction, so an object being torn down is not told of each child it loses.
void SceneObject::Notify(Reach reach, void (Component::*hook)()) const {
    if (IsBeingDestroyed()) return;
    for (Component* component : FindAll(&Component::HasWoken, reach, true)) {
        if (component->IsAlive()) Guarded(component, [=] { (component->*hook)(); });
    }
}

// The whole tree is disabled first. Then each object's components go, before its children, and its transform last.
void SceneObject::Dismantle() {
    RefreshActivity();
    // Walks a copy, because each destroyed component takes itself out of the list through Detach.
    for (Component* component : std::vector(components)) {
        if (component != transform) DestroyImmediate(component);
    }
    while (!children.empty()) {
        SceneObject* child = children.front();
        DestroyImmediate(child);
        child->Unlink();  // Still listed if its own destruction is what led here.
    }
    DestroyImmediate(transform);
    // A template root was never linked, so there is nothing to take it out of.
    if (!isTemplateRoot) Unlink();
    if (parent) parent->Notify(Reach::Self, &Component::OnChildrenChanged);
}

}  // namespace Engine
