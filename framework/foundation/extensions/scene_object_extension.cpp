/*
 * Acts on scene objects together with everything below them: it notifies, switches, searches and
 * measures them. The subtree is gathered from the engine first and then worked through, and in
 * play mode notifications go out before the change they announce. Local bounds are collected in
 * the object's own space from rectangles and meshes, and the world centre is derived from them.
 * Conversions to the screen pass the object's position and layer on to Vector3Extension.
 */
#include "framework/foundation/extensions/scene_object_extension.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"

namespace Kavo::Extensions {

using Engine::Application;
using Engine::Bounds;
using Engine::Component;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// All four corners are brought into the object's space one by one, so a rotated rectangle is
// enclosed completely.
void EncapsulateRectangles(Bounds& bounds, const SceneObject& object) {
    for (const auto& rect : object.GetComponentsInChildren<Engine::RectTransform>()) {
        for (const Vector3& corner : rect->WorldCorners()) {
            bounds.Encapsulate(object.GetTransform().InverseTransformPoint(corner));
        }
    }
}

void EncapsulateMeshes(Bounds& bounds, const SceneObject& object) {
    const Engine::Matrix4 toLocal = object.GetTransform().WorldToLocal();
    for (const auto& renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        const auto holder = renderer->GetComponent<Engine::MeshHolder>();
        // A renderer without a mesh holder beside it adds nothing to the bounds.
        if (!renderer->IsEnabled() || !holder || !holder->SharedMesh()) continue;
        // Read from right to left, the product takes the mesh's box from its own space to the
        // world and from there into the object's space.
        bounds.Encapsulate(
            holder->SharedMesh()->GetBounds().Transformed(toLocal * holder->GetTransform().LocalToWorld()));
    }
}

}  // namespace

namespace SceneObjectExtension {

void Destroy(SceneObject& object, float time) {
    // Here the delay is ignored and no message is sent.
    if (!Application::IsPlaying()) return Engine::DestroyImmediate(object);
    // Goes out at once, even when time puts the destruction off.
    object.BroadcastMessage("OnParentBeingDestroyed", &object);
    Engine::Destroy(object, time);
}

void SetActiveAndNotifyChildren(SceneObject& object, bool active) {
    // Compares the object's own flag, not its state in the hierarchy, so an object under an
    // inactive parent can still be switched.
    if (active == object.IsActiveSelf()) return;
    if (Application::IsPlaying()) {
        // Sent before the switch: on deactivation the receivers are told while the object's own
        // flag is still on, on activation while it is still off.
        object.BroadcastMessage(active ? "OnParentBeingActivated" : "OnParentBeingDeactivated", &object);
    }
    object.SetActive(active);
}

void SetLayer(SceneObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (includeChildren) ForEach(object, [layer](SceneObject& member) { member.SetLayer(layer); });
}

void EnableColliders(const SceneObject& object, bool enable) {
    ForEachComponent<Engine::Collider>(object, [enable](Engine::Collider& collider) { collider.SetEnabled(enable); });
}

void ForEach(SceneObject& object, const SceneObjectDelegate& visit) {
    visit(object);
    // The subtree is read after the object's own visit and so reflects what that visit changed.
    // Handles are checked because a visit may destroy members that are still to come.
    for (const Handle<SceneObject>& member : object.Subtree()) {
        if (member) visit(*member);
    }
}

std::vector<Handle<SceneObject>> FindChilds(const SceneObject& object, std::string_view name,
                                            Engine::StringComparison comparison) {
    std::vector<Handle<SceneObject>> found = object.Subtree();
    // Filters the list in place, so the matches keep the order of the subtree.
    std::erase_if(found, [&](const auto& member) { return !Engine::Utf8::Contains(member->Name(), name, comparison); });
    return found;
}

Component* GetComponentInChildren(const SceneObject& object, const SceneObject::Filter& isWanted,
                                  bool includeInactive) {
    if (!includeInactive) return object.FindFirst(isWanted, SceneObject::Reach::Descendants, false);
    // Serves as the queue of a breadth first search: a match on a second child is found before one
    // on a grandchild below the first.
    std::vector<const SceneObject*> queue{&object};
    // Goes by index because the insertion below may reallocate the vector and would invalidate
    // iterators. The reference to member stays valid, as it refers to the object and not to its
    // slot.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const SceneObject& member = *queue[next];
        if (Component* found = member.FindFirst(isWanted, SceneObject::Reach::Self, true)) return found;
        queue.insert(queue.end(), member.Children().begin(), member.Children().end());
    }
    return nullptr;
}

Handle<Engine::AudioSource> PlaySound(SceneObject& object, Handle<Engine::AudioClip> clip,
                                      Handle<Engine::AudioSource> source, float volume, bool loop) {
    // The source is returned at the end, so the caller also gets hold of one that was added here.
    if (!source) source = object.GetOrAddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    if (volume > 0) source->SetVolume(volume);
    // A disabled source is set up but not started.
    if (source->IsEnabled() && !source->IsPlaying()) source->Play();
    return source;
}

void StopSound(const SceneObject& object) {
    // Reaches only a source on the object itself; one from elsewhere that was passed to PlaySound
    // plays on.
    if (const auto source = object.GetComponent<Engine::AudioSource>()) source->Stop();
}

Bounds GetLocalBounds(const SceneObject& object) {
    Bounds bounds;
    // One active graphic is enough for all active rectangles to count, including those that have
    // no graphic themselves.
    if (object.GetComponentInChildren<Engine::Graphic>()) EncapsulateRectangles(bounds, object);
    EncapsulateMeshes(bounds, object);
    return bounds;
}

Vector3 GetWorldCenter(const SceneObject& object) {
    // The bounds include the object's origin, which shifts the centre: a mesh from 2 to 4 along an
    // axis gives bounds from 0 to 4 and a centre at 2, not 3.
    return object.GetTransform().TransformPoint(GetLocalBounds(object).center);
}

std::optional<Bounds> GetModelBounds(const SceneObject& object) {
    // Starts empty instead of as a default box, so the first renderer sets the bounds and the
    // world's origin is not drawn in.
    std::optional<Bounds> models;
    const auto add = [&models](const Engine::Renderer& renderer) {
        if (!renderer.IsEnabled()) return;
        if (models) {
            models->Encapsulate(renderer.GetBounds());
        } else {
            models = renderer.GetBounds();
        }
    };
    for (const auto& renderer : object.GetComponentsInChildren<Engine::MeshRenderer>()) add(*renderer);
    for (const auto& renderer : object.GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) add(*renderer);
    return models;
}

// Like the two conversions that follow, this starts from the object's position, not from the
// centre of what it draws.
Vector3 WorldToScreenPoint(const SceneObject& object) {
    return Vector3Extension::WorldToScreenPoint(object.GetTransform().Position(), object.Layer());
}

Vector3 WorldToViewportPoint(const SceneObject& object) {
    return Vector3Extension::WorldToViewportPoint(object.GetTransform().Position(), object.Layer());
}

Vector3 WorldToPointOnRectTransform(const SceneObject& object, const Engine::RectTransform& rectTransform) {
    return Vector3Extension::WorldToPointOnRectTransform(object.GetTransform().Position(), object.Layer(),
                                                         rectTransform);
}

}  // namespace SceneObjectExtension

Component* ComponentExtension::GetComponent(const Component& component, const Engine::TypeInfo& type, bool) {
    return component.GetSceneObject().GetComponent(type);
}

std::vector<Component*> ComponentExtension::GetComponents(const Component& component, const Engine::TypeInfo& type,
                                                          bool) {
    // Tests with IsA, so components of a derived type are found as well.
    const auto isWanted = [&type](const Component& candidate) { return candidate.GetType().IsA(type); };
    return component.GetSceneObject().FindAll(isWanted, SceneObject::Reach::Self, true);
}

Handle<Engine::Transform> TransformExtension::FindDeepChild(const Engine::Transform& transform, std::string_view name) {
    for (const Handle<SceneObject>& member : transform.GetSceneObject().Subtree()) {
        // Each member is asked for a child, so the starting object itself is never matched by its
        // own name, and a path may begin below any member.
        if (const Handle<SceneObject> found = member->FindChild(name)) return found->GetTransform();
    }
    return {};
}

}  // namespace Kavo::Extensions
