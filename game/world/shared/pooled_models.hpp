#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Nestwell::GameLogic::World {

// A highlight from the pool, over the object that a dragged item may be dropped on.
class Highlight {
public:
    // Replaces one that is showing. The offset is in the world's axes.
    void Show(Engine::Handle<Engine::SceneObject> effect, Engine::SceneObject& over, Engine::Vector3 offset);
    void Hide();

private:
    Engine::Handle<Engine::SceneObject> instance;
};

// A component that shows a model from the pool while it is in the scene, and gives it back before the scene goes.
class AbstractModelHolder : public Kavo::General::CachedComponent {
public:
    // Replaces the instance, also when the template is the same. No template leaves none.
    Engine::Handle<Engine::SceneObject> SetModel(Engine::Handle<Engine::SceneObject> modelTemplate);
    Engine::Handle<Engine::SceneObject> GetModel() const { return instance; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // What it shows whenever it is enabled.
    virtual Engine::Handle<Engine::SceneObject> InitialModel() const = 0;
    virtual void OnModelChanged() {}

private:
    void HandleStartLoadLevelEvent() { SetModel(nullptr); }

    Engine::Handle<Engine::SceneObject> instance;
};

}  // namespace Nestwell::GameLogic::World
