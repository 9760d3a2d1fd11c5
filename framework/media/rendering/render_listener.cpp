/*
 * Subscribes to the renderer's event at most once between disables, whichever of OnEnable and
 * Start finds the renderer first; OnDisable undoes it.
 */
#include "framework/media/rendering/render_listener.hpp"

namespace Kavo::Rendering {

void RenderListener::Listen() {
    if (renderer || !IsActiveAndEnabled()) return;
    renderer = GetComponent<Engine::Renderer>();
    if (renderer) renderer->onWillRender.Add(this, &RenderListener::OnWillRender);
}

void RenderListener::OnDisable() {
    if (renderer) renderer->onWillRender.Remove(this, &RenderListener::OnWillRender);
    renderer = nullptr;
}

}  // namespace Kavo::Rendering
