/*
 * Runs the life cycle of component singletons on the Registration that the instances of one type
 * share. Awake claims the slot if it is free, Start runs its hook once initialization is done, and
 * OnDestroy releases the slot if this instance holds it.
 */
#include "framework/foundation/singleton/component_singleton.hpp"

#include "engine/scene/scenes.hpp"

namespace Kavo::Singleton {

using Engine::Application;

void AbstractComponentSingleton::Awake() {
    Registration& registration = GetRegistration();
    if (registration.instance && registration.instance != this) {
        // Outside play mode a duplicate is left in place, unregistered.
        if (Application::IsPlaying()) Engine::Destroy(GetSceneObject());
        return;
    }

    registration.instance = this;
    if (!registration.isInitialized) {
        OnAwake();
        registration.isInitialized = true;
        OnInitialized();
    }
    if (DoNotDestroyOnLoad() && Application::IsPlaying()) {
        Engine::Service<Engine::Scenes>().KeepAcrossLoads(GetSceneObject());
    }
}

void AbstractComponentSingleton::Start() {
    if (GetRegistration().isInitialized) OnStart();
}

void AbstractComponentSingleton::OnDestroy() {
    Registration& registration = GetRegistration();
    if (IsApplicationShuttingDown() || registration.instance != this) return;
    // Cleared before OnShutdown while the instance stays set, so the hook can still reach the
    // singleton but already sees it as uninitialized.
    registration.isInitialized = false;
    OnShutdown();
    registration.instance = nullptr;
}

void AbstractComponentSingleton::Create(const Engine::TypeInfo& type) {
    const auto object = Engine::SceneObject::Create(fmt::format("_{}", type.ShortName()));
    auto& singleton = static_cast<AbstractComponentSingleton&>(object->AddComponent(type));
    singleton.GetRegistration().instance = singleton;
    object->SetHideFlags(singleton.HideFlags());
}

}  // namespace Kavo::Singleton
