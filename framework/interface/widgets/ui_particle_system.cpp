/*
 * Gives an effect's renderers the sorting layer of the canvas above them, and its order plus an
 * offset. This happens on waking and on a change of parent, so a later change to the canvas needs
 * another call of UpdateSortingOrder.
 */
#include "framework/interface/widgets/ui_particle_system.hpp"

#include "engine/core/type.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace Kavo::UI {

void UIParticleSystem::Describe(Engine::Type<UIParticleSystem>& type) {
    type.Base<CachedComponent>()
        .Field("includeChildren", &UIParticleSystem::includeChildren)
        .Field("offset", &UIParticleSystem::offset);
}

void UIParticleSystem::UpdateSortingOrder() {
    const auto canvas = GetComponentInParent<Engine::Canvas>(true);
    if (!canvas) return;

    const auto renderers = includeChildren ? GetComponentsInChildren<Engine::Renderer>(true)
                                           : GetSceneObject().GetComponents<Engine::Renderer>();
    for (const auto& renderer : renderers) {
        renderer->SetSortingLayerName(canvas->SortingLayer());
        // A canvas at order 5 with the default offset of 1 puts the renderers at 6.
        renderer->SetSortingOrder(canvas->SortingOrder() + offset);
    }
}

}  // namespace Kavo::UI
