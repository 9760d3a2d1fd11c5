/*
 * Hands out copies of template objects and takes them back for reuse. Pools sit in a map keyed by
 * template name: Instantiate revives a free instance from the pool, or copies the template when
 * none is left. ReturnToPool finds the pool again by the object's name, tells the listeners, then
 * switches the object off and stows it under the pool's own scene object. Instances in use are
 * tracked apart from the free ones, so that OnDestroy can destroy both.
 */
#include "framework/foundation/pooling/scene_object_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/general/kavo_tools.hpp"

namespace Kavo::Pooling {
namespace {

using Engine::Quaternion;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector3;
using Pooled = SceneObjectPool::Pooled;

struct ReturnHandlers {
    std::unordered_map<Pooled, Engine::Multicast<Pooled>> byObject;
};

auto& Handlers() { return Engine::Service<ReturnHandlers>().byObject; }

bool IsFree(Pooled instance, const SceneObjectPoolObject& pool) {
    return std::ranges::find(pool.freeInstances, instance) != pool.freeInstances.end();
}

// Takes the newest free instance. The pop runs after each pass, so it removes the taken instance
// as well as handles whose object is gone: from [A, B, gone] it drops the last, returns B and
// leaves [A]. Empty when nothing usable is left.
Pooled TakeFree(SceneObjectPoolObject& pool) {
    Pooled instance;
    for (; !instance && !pool.freeInstances.empty(); pool.freeInstances.pop_back())
        instance = pool.freeInstances.back();
    return instance;
}

Engine::TrsParts PlacementOf(const SceneObject& object) {
    const Engine::Transform& transform = object.GetTransform();
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void Place(SceneObject& instance, const SceneObject& objectTemplate, const Engine::TrsParts& placement) {
    Engine::Transform& transform = instance.GetTransform();
    transform.SetLocalScale(placement.scale);
    transform.SetRotation(placement.rotation);
    RectTransform* rect = RectTransform::Of(&instance);
    const RectTransform* layout = RectTransform::Of(&objectTemplate);
    if (rect && layout) Extensions::RectTransformExtension::ApplyFrom(*rect, *layout);
    // Set last, so that the requested position stands whatever the copied layout did to it.
    transform.SetPosition(placement.position);
}

Pooled Make(SceneObject& objectTemplate, Pooled parent, const Engine::TrsParts& placement) {
    const Pooled instance = Engine::Instantiate(objectTemplate, placement.position, placement.rotation, parent);
    // The name is the key by which ReturnToPool finds the pool, so a copy must carry exactly its
    // template's.
    instance->SetName(objectTemplate.Name());
    instance->SetHideFlags(objectTemplate.GetHideFlags());
    Place(*instance, objectTemplate, placement);
    return instance;
}

void Revive(SceneObject& instance, const SceneObject& objectTemplate, Pooled parent,
            const Engine::TrsParts& placement) {
    // Parent first, so that Place has the last word on position, rotation and scale.
    instance.SetParent(parent);
    instance.SetActive(true);
    Place(instance, objectTemplate, placement);
    instance.BroadcastMessage("Awake");
    instance.BroadcastMessage("Start");
}

void ComeToRest(Engine::Rigidbody& body) {
    if (body.IsKinematic()) return;
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

}  // namespace

void SceneObjectPoolObject::Describe(Engine::Type<SceneObjectPoolObject>& type) {
    type.Field("template", &SceneObjectPoolObject::objectTemplate)
        .Field("preAllocationCount", &SceneObjectPoolObject::preAllocationCount);
}

void SceneObjectPool::Describe(Engine::Type<SceneObjectPool>& type) {
    type.Base<AutoCreatedComponentSingleton>().Field("poolObjects", &SceneObjectPool::poolObjects);
}

// When a pool of that name already has a live template, that one is copied and not the one passed
// in.
Pooled SceneObjectPool::Instantiate(Pooled objectTemplate, Pooled parent, std::optional<Vector3> position,
                                    std::optional<Quaternion> rotation, std::optional<Vector3> localScale) {
    if (!objectTemplate) return {};
    // A template that lay in a scene is gone after a scene load; the one passed in then takes its place.
    SceneObjectPoolObject& pool = Instance()->PoolFor(objectTemplate);
    if (!pool.objectTemplate) pool.objectTemplate = objectTemplate;
    return Instantiate(objectTemplate->Name(), parent, position, rotation, localScale);
}

Pooled SceneObjectPool::Instantiate(const std::string& templateName, Pooled parent, std::optional<Vector3> position,
                                    std::optional<Quaternion> rotation, std::optional<Vector3> localScale) {
    SceneObjectPool& self = *Instance();
    const auto found = self.objectPool.find(templateName);
    if (found == self.objectPool.end() || !found->second.objectTemplate) return {};

    SceneObject& objectTemplate = *found->second.objectTemplate;
    const Engine::TrsParts usual = PlacementOf(objectTemplate);
    // Each part falls back on its own: with only a position of (5, 0, 0) given, rotation and scale
    // are still the template's.
    const Engine::TrsParts placement{position.value_or(usual.position), rotation.value_or(usual.rotation),
                                     localScale.value_or(usual.scale)};
    Pooled instance = TakeFree(found->second);
    if (instance) {
        Revive(*instance, objectTemplate, parent, placement);
    } else {
        instance = Make(objectTemplate, parent, placement);
    }
    self.usedInstances.insert(instance);
    return instance;
}

// The template must not be empty, which OnAwake checks before it calls. The pool is filled apart
// and moved into the map at the end; a count of 0 or less leaves it without free instances.
SceneObjectPoolObject& SceneObjectPool::RegisterObject(Pooled objectTemplate, int count) {
    SceneObjectPool& self = *Instance();
    SceneObjectPoolObject pool{objectTemplate};
    for (int i = 0; i < count; ++i) {
        const Pooled instance = Make(*objectTemplate, self.GetSceneObject(), PlacementOf(*objectTemplate));
        instance->SetActive(false);
        pool.freeInstances.push_back(instance);
    }
    return self.objectPool[objectTemplate->Name()] = std::move(pool);
}

bool SceneObjectPool::ReturnToPool(Pooled object) {
    if (IsApplicationShuttingDown() || !object) return false;
    SceneObjectPool& self = *Instance();
    // Looked up before the listeners run, so one that renames the object does not change where it
    // goes. Map entries keep their address, so the reference also survives a listener that adds
    // other pools.
    SceneObjectPoolObject& pool = self.PoolFor(object);

    object->BroadcastMessage("OnReturnedToPool");
    if (const auto handlers = Handlers().find(object); handlers != Handlers().end()) handlers->second(object);
    if (!object) return false;
    object->SetActive(false);

    if (!pool.objectTemplate) {
        Engine::Log::Error(fmt::format("The pool of \"{}\" has no template.", object->Name()), object.Get());
        Engine::Destroy(object);
        return false;
    }
    self.Stow(object, pool);
    return true;
}

bool SceneObjectPool::Contains(Pooled object) { return object && IsFree(object, Instance()->PoolFor(object)); }

void SceneObjectPool::RemoveFromPool(Pooled object) { Instance()->usedInstances.erase(object); }

void SceneObjectPool::RegisterOnReturned(Pooled object, PoolEventDelegate handler) {
    Handlers()[object].Add(std::move(handler));
}

void SceneObjectPool::RemoveOnReturned(Pooled object, const PoolEventDelegate& handler) {
    // The index creates an entry for an object that had none, and the check below erases it again.
    Handlers()[object].Remove(handler);
    if (Handlers()[object].IsEmpty()) Handlers().erase(object);
}

void SceneObjectPool::OnAwake() {
    for (const SceneObjectPoolObject& listed : poolObjects) {
        if (listed.objectTemplate) RegisterObject(listed.objectTemplate, listed.preAllocationCount);
    }
}

void SceneObjectPool::OnDestroy() {
    if (!IsApplicationShuttingDown()) {
        // Gathered first, so that the destroying loop holds no iterator into the pools or the set
        // while objects go.
        std::vector<Pooled> instances;
        for (const auto& [name, pool] : objectPool) {
            instances.insert(instances.end(), pool.freeInstances.begin(), pool.freeInstances.end());
        }
        instances.insert(instances.end(), usedInstances.begin(), usedInstances.end());
        for (const Pooled& instance : instances) General::KavoTools::DestroyImmediate(instance);
    }
    AutoCreatedComponentSingleton::OnDestroy();
}

// Keeps a pool that is already there and creates one only for a new name, with the object as its
// template. Contains goes through here too, so asking about an unknown name also leaves a pool
// behind.
SceneObjectPoolObject& SceneObjectPool::PoolFor(Pooled object) {
    return objectPool.try_emplace(object->Name(), SceneObjectPoolObject{object}).first->second;
}

void SceneObjectPool::Stow(Pooled instance, SceneObjectPoolObject& pool) {
    // Read before the parent changes, because the instance can be its own template, as with an
    // object returned without a pool.
    const Engine::TrsParts placement = PlacementOf(*pool.objectTemplate);
    instance->SetParent(GetSceneObject());
    instance->SetName(pool.objectTemplate->Name());
    instance->GetTransform().SetLocalScale(placement.scale);
    instance->GetTransform().SetRotation(placement.rotation);
    instance->GetTransform().SetPosition(placement.position);
    Extensions::SceneObjectExtension::ForEachComponent<Engine::Rigidbody>(*instance, ComeToRest);

    // An object returned twice must be listed once, or two callers would be given the same one.
    if (!IsFree(instance, pool)) pool.freeInstances.push_back(instance);
    usedInstances.erase(instance);
}

}  // namespace Kavo::Pooling
