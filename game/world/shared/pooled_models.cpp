/*
 * Borrows highlights and models from the scene object pool and returns them when they are replaced
 * or no longer wanted. A holder takes its model on being enabled and gives it up when a level
 * starts to load.
 */
#include "game/world/shared/pooled_models.hpp"

#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/foundation/utilities/scene_utility.hpp"

namespace Nestwell::GameLogic::World {
namespace {

using Kavo::Pooling::SceneObjectPool;
namespace SceneUtility = Kavo::Utilities::SceneUtility;

// Empties the handle before the return, so a second call does nothing and no instance goes back
// twice.
void GiveBack(Engine::Handle<Engine::SceneObject>& instance) {
    if (const auto object = std::exchange(instance, nullptr)) SceneObjectPool::ReturnToPool(object);
}

}  // namespace

void Highlight::Show(Engine::Handle<Engine::SceneObject> effect, Engine::SceneObject& over, Engine::Vector3 offset) {
    Hide();
    if (effect) instance = SceneObjectPool::Instantiate(effect, over, over.GetTransform().Position() + offset);
}

void Highlight::Hide() { GiveBack(instance); }

Engine::Handle<Engine::SceneObject> AbstractModelHolder::SetModel(Engine::Handle<Engine::SceneObject> modelTemplate) {
    GiveBack(instance);
    if (modelTemplate) {
        const Engine::Transform& place = GetTransform();
        instance = SceneObjectPool::Instantiate(modelTemplate, GetSceneObject(), place.Position(), place.Rotation());
    }
    // Called after the handle is set, and also when the model was only removed, so overrides must
    // cope with none.
    OnModelChanged();
    return instance;
}

void AbstractModelHolder::OnEnable() {
    SceneUtility::OnStartLoadLevel().Add(this, &AbstractModelHolder::HandleStartLoadLevelEvent);
    SetModel(InitialModel());
}

// Only unsubscribes. The model stays until the next OnEnable replaces it.
void AbstractModelHolder::OnDisable() {
    SceneUtility::OnStartLoadLevel().Remove(this, &AbstractModelHolder::HandleStartLoadLevelEvent);
}

}  // namespace Nestwell::GameLogic::World
