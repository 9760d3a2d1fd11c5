/*
 * Turns the engine's destroy, enable and disable calls on a component into events, so other code
 * can follow a scene object's life without deriving a class. Each event passes on the component's
 * scene object.
 */
#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::General {

class OnDestroyDelegate : public CachedComponent {
public:
    Engine::Multicast<Engine::Handle<Engine::SceneObject>> OnDestroyed;

private:
    void OnDestroy() override { OnDestroyed(GetSceneObject()); }
};

class OnEnableDelegate : public CachedComponent {
public:
    Engine::Multicast<Engine::Handle<Engine::SceneObject>> OnEnabled;
    Engine::Multicast<Engine::Handle<Engine::SceneObject>> OnDisabled;

private:
    void OnEnable() override { OnEnabled(GetSceneObject()); }
    void OnDisable() override { OnDisabled(GetSceneObject()); }
};

}  // namespace Kavo::General
