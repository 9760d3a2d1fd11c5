#pragma once

#include "engine/core/owned.hpp"
#include "engine/render/camera.hpp"

namespace Kavo::Rendering {

// A camera that draws only when it is told to. Its scene object is destroyed with this.
class HelperCamera {
public:
    // Takes over the object, and gives it a camera if it has none.
    void Reset(Engine::Handle<Engine::SceneObject> next = {}) {
        object.Reset(next);
        camera = next ? next->GetOrAddComponent<Engine::Camera>() : nullptr;
        if (camera) camera->SetEnabled(false);
    }

    Engine::Handle<Engine::Camera> Get() const { return camera; }
    Engine::Camera* operator->() const { return &*camera; }
    explicit operator bool() const { return static_cast<bool>(camera); }

private:
    Engine::Owned<Engine::SceneObject> object;
    Engine::Handle<Engine::Camera> camera;
};

}  // namespace Kavo::Rendering
