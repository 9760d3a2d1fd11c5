/*
 * Wraps engine calls on objects, particles, renderers and tweens with the conditions, call order
 * or conversion they need.
 */
#include "framework/foundation/extensions/object_extension.hpp"

#include "engine/core/application.hpp"
#include "engine/core/data_asset.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace Kavo::Extensions {

void ObjectExtension::Destroy(Engine::Handle<Engine::Object> object, bool allowDestroyingAssets) {
    // Outside play mode a data asset is kept, without an error, unless the caller allows its
    // destruction; in play mode the flag has no say.
    if (Engine::Application::IsPlaying()) {
        Engine::Destroy(object);
    } else if (allowDestroyingAssets || !object.As<Engine::DataAsset>()) {
        Engine::DestroyImmediate(object);
    }
}

void ParticleSystemExtension::EnableEmission(Engine::ParticleSystem& system, bool enable) { system.emit = enable; }

void ParticleSystemExtension::PlayOneShot(Engine::ParticleSystem& system, bool withChildren) {
    system.Stop(withChildren);
    system.SetTime(0);
    // Has to come before Play, so that only particles of the earlier run are removed.
    system.Clear(withChildren);
    system.Play(withChildren);
}

void RendererExtension::UpdateSortingOrderByPosition(Engine::Renderer& renderer) {
    constexpr float SortingScale = 1000;
    // The sign puts higher objects further back, and the scale keeps small differences apart once
    // the fraction is gone: a y of 1.5 gives -1500 and 1.502 gives -1502.
    renderer.SetSortingOrder(Engine::Math::ToInt(-renderer.GetTransform().Position().y * SortingScale));
}

void RendererExtension::UpdateSortingOrderByPosition(std::span<const Engine::Handle<Engine::Renderer>> renderers) {
    for (const auto& renderer : renderers) UpdateSortingOrderByPosition(*renderer);
}

void TweenDelayExtension::SetDelay(Engine::Tween& tween, float delay) {
    // A NaN fails this comparison too, whereas an early return on delay < 0 would let it through.
    if (delay >= 0) tween.SetDelay(delay);
}

}  // namespace Kavo::Extensions
