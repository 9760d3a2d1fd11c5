#pragma once

#include <map>
#include <optional>
#include <set>

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::Pooling {

struct SceneObjectPoolObject {
    static void Describe(Engine::Type<SceneObjectPoolObject>& type);

    Engine::Handle<Engine::SceneObject> objectTemplate;
    // Made when the pool wakes.
    int preAllocationCount = 1;
    std::vector<Engine::Handle<Engine::SceneObject>> freeInstances;
};

// Reuses instances of templates. A pool is found by name alone, and its instances carry their template's name.
// A reused object is sent "Awake" and "Start" again, and a returned one "OnReturnedToPool".
class SceneObjectPool final : public Singleton::AutoCreatedComponentSingleton<SceneObjectPool> {
public:
    using Pooled = Engine::Handle<Engine::SceneObject>;
    using PoolEventDelegate = Engine::Callback<void(Pooled)>;

    static void Describe(Engine::Type<SceneObjectPool>& type);

    // Position and rotation are in the world. What is not given is the template's.
    // Empty for a missing template or an unknown name.
    static Pooled Instantiate(Pooled objectTemplate, Pooled parent = {}, std::optional<Engine::Vector3> position = {},
                              std::optional<Engine::Quaternion> rotation = {},
                              std::optional<Engine::Vector3> localScale = {});
    static Pooled Instantiate(const std::string& templateName, Pooled parent = {},
                              std::optional<Engine::Vector3> position = {},
                              std::optional<Engine::Quaternion> rotation = {},
                              std::optional<Engine::Vector3> localScale = {});

    // Replaces any pool of that name.
    static SceneObjectPoolObject& RegisterObject(Pooled objectTemplate, int count);

    // An object without a pool becomes the template of a new one. Does nothing while the application quits.
    static bool ReturnToPool(Pooled object);
    // Whether it is lying in its pool.
    static bool Contains(Pooled object);
    static void RemoveFromPool(Pooled object);

    static void RegisterOnReturned(Pooled object, PoolEventDelegate handler);
    static void RemoveOnReturned(Pooled object, const PoolEventDelegate& handler);

    // The scene loader calls this before each load. The pools outlive scenes, so there is nothing to do.
    static void PreSceneLoad() {}

    void OnDestroy() override;

private:
    void OnAwake() override;
    SceneObjectPoolObject& PoolFor(Pooled object);
    void Stow(Pooled instance, SceneObjectPoolObject& pool);

    std::vector<SceneObjectPoolObject> poolObjects;
    std::map<std::string, SceneObjectPoolObject> objectPool;
    std::set<Pooled> usedInstances;
};

}  // namespace Kavo::Pooling
