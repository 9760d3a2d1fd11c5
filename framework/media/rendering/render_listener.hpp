#pragma once

#include "engine/render/renderer.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Rendering {

// While it is enabled, hears of each camera that is about to draw its object's renderer.
class RenderListener : public General::CachedComponent {
public:
    void OnEnable() override { Listen(); }
    // A later component may have added the renderer as it woke.
    void Start() override { Listen(); }
    void OnDisable() override;

protected:
    virtual void OnWillRender(Engine::Camera& camera) = 0;

    Engine::Handle<Engine::Renderer> renderer;

private:
    void Listen();
};

}  // namespace Kavo::Rendering
