#pragma once

#include <functional>
#include <optional>

#include "engine/math/bounds.hpp"
#include "engine/scene/transform.hpp"
#include "engine/text/comparison.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

// A subtree is an object and everything below it. SetInteractable is with the pointer listener, in the interface layer.
namespace Kavo::Extensions {

namespace SceneObjectExtension {

using SceneObjectDelegate = std::function<void(Engine::SceneObject&)>;

// In play mode the subtree is first sent "OnParentBeingDestroyed"; outside it the object goes at once.
void Destroy(Engine::SceneObject& object, float time = 0);
// In play mode the subtree is first sent "OnParentBeingActivated" or "OnParentBeingDeactivated".
void SetActiveAndNotifyChildren(Engine::SceneObject& object, bool active);
inline bool IsActive(const Engine::SceneObject& object) { return object.IsActiveInHierarchy(); }
void SetLayer(Engine::SceneObject& object, int layer, bool includeChildren = true);
void EnableColliders(const Engine::SceneObject& object, bool enable);

// The object, and then its subtree, inactive included: so the object itself comes twice.
void ForEach(Engine::SceneObject& object, const SceneObjectDelegate& visit);

// In the subtree, inactive included. `visit` takes a T&.
template <class T, class Visit>
void ForEachComponent(const Engine::SceneObject& object, Visit visit) {
    for (const Engine::Handle<T>& component : object.GetComponentsInChildren<T>(true)) {
        if (component) visit(*component);
    }
}

inline Engine::Handle<Engine::SceneObject> FindChildWithName(const Engine::SceneObject& object, std::string_view name) {
    return object.FindChild(name);
}

// The objects of the subtree whose names contain `name`.
std::vector<Engine::Handle<Engine::SceneObject>> FindChilds(
    const Engine::SceneObject& object, std::string_view name,
    Engine::StringComparison comparison = Engine::StringComparison::CurrentCultureIgnoreCase);

// Depth first among the active objects; breadth first when inactive ones are included.
Engine::Component* GetComponentInChildren(const Engine::SceneObject& object,
                                          const Engine::SceneObject::Filter& isWanted, bool includeInactive);

template <class T>
Engine::Handle<T> GetComponentInChildren(const Engine::SceneObject& object, bool includeInactive) {
    return dynamic_cast<T*>(GetComponentInChildren(object, &Engine::SceneObject::Is<T>, includeInactive));
}

template <class T>
std::vector<Engine::Handle<T>> GetInterfacesInChildren(const Engine::SceneObject& object,
                                                       bool includeInactive = false) {
    return object.GetComponentsInChildren<T>(includeInactive);
}

// To the scene object of every T in the subtree.
template <class T>
void SendMessage(const Engine::SceneObject& object, std::string_view message,
                 const Engine::MessageArgument& param = {}) {
    ForEachComponent<T>(object, [&](T& component) { component.GetSceneObject().SendMessage(message, param); });
}

// Returns the scene object of every T in the subtree to the pool.
template <class T>
void ClearChildren(const Engine::SceneObject& object, bool includeInactive = false) {
    for (const Engine::Handle<T>& component : object.GetComponentsInChildren<T>(includeInactive)) {
        if (component) Pooling::SceneObjectPool::ReturnToPool(component->GetSceneObject());
    }
}

// On the given source, else on the object's own, which is added if need be. A volume of 0 or less leaves the source's.
Engine::Handle<Engine::AudioSource> PlaySound(Engine::SceneObject& object, Engine::Handle<Engine::AudioClip> clip,
                                              Engine::Handle<Engine::AudioSource> source = {}, float volume = -1,
                                              bool loop = false);
void StopSound(const Engine::SceneObject& object);

// Around the origin and the active graphics and meshes of the subtree, in the object's own space.
Engine::Bounds GetLocalBounds(const Engine::SceneObject& object);
Engine::Vector3 GetWorldCenter(const Engine::SceneObject& object);
// In the world, around the meshes that the active subtree draws as they stand now; none when it draws none. Effects
// such as particles are left out.
std::optional<Engine::Bounds> GetModelBounds(const Engine::SceneObject& object);

// Through the camera that renders the object's layer.
Engine::Vector3 WorldToScreenPoint(const Engine::SceneObject& object);
Engine::Vector3 WorldToViewportPoint(const Engine::SceneObject& object);
Engine::Vector3 WorldToPointOnRectTransform(const Engine::SceneObject& object,
                                            const Engine::RectTransform& rectTransform);

}  // namespace SceneObjectExtension

// The engine finds an object's own components whether it is active or not, so for those the flag changes nothing.
namespace ComponentExtension {

template <class T>
Engine::Handle<T> GetComponent(const Engine::Component& component, bool /*includeInactive*/) {
    return component.GetComponent<T>();
}

template <class T>
std::vector<Engine::Handle<T>> GetComponents(const Engine::Component& component, bool /*includeInactive*/) {
    return component.GetSceneObject().GetComponents<T>();
}

Engine::Component* GetComponent(const Engine::Component& component, const Engine::TypeInfo& type, bool includeInactive);
std::vector<Engine::Component*> GetComponents(const Engine::Component& component, const Engine::TypeInfo& type,
                                              bool includeInactive);

template <class T>
Engine::Handle<T> GetComponentInChildren(const Engine::Component& component, bool includeInactive) {
    return component.GetComponentInChildren<T>(includeInactive);
}

}  // namespace ComponentExtension

namespace TransformExtension {

// By name or path, at any depth; the whole subtree of a child comes before the next child.
Engine::Handle<Engine::Transform> FindDeepChild(const Engine::Transform& transform, std::string_view name);

}  // namespace TransformExtension
}  // namespace Kavo::Extensions
