#pragma once

#include <span>

#include "engine/core/object.hpp"
#include "engine/math/curve.hpp"
#include "framework/foundation/extensions/type_extension.hpp"
#include "framework/foundation/serialization/custom_serializer.hpp"

namespace Engine {
class ParticleSystem;
class Renderer;
class Tween;
}  // namespace Engine

namespace Kavo::Extensions {

namespace ObjectExtension {

// At the end of the frame in play mode; otherwise at once, and an asset only when that is allowed.
void Destroy(Engine::Handle<Engine::Object> object, bool allowDestroyingAssets = false);

// A deep copy, through the saved form.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    using Serialization::CustomSerializer;
    if (!TypeExtension::IsSerializable(Engine::TypeOf<T>()))
        throw std::invalid_argument("The type must be serializable.");
    if (!source) return nullptr;
    return CustomSerializer::DeserializeFromString<T>(CustomSerializer::SerializeToString(source).value_or(""));
}

}  // namespace ObjectExtension

namespace ParticleSystemExtension {

void EnableEmission(Engine::ParticleSystem& system, bool enable);
// Starts again from the beginning, with no particles left over.
void PlayOneShot(Engine::ParticleSystem& system, bool withChildren);

}  // namespace ParticleSystemExtension

namespace RendererExtension {

// The higher it is, the further back it is drawn.
void UpdateSortingOrderByPosition(Engine::Renderer& renderer);
void UpdateSortingOrderByPosition(std::span<const Engine::Handle<Engine::Renderer>> renderers);

}  // namespace RendererExtension

namespace AnimationCurveExtension {

inline void MakeLinear(Engine::AnimationCurve& curve) { curve.Straighten(); }

}  // namespace AnimationCurveExtension

namespace TweenDelayExtension {

// Ignores a delay that is negative or not a number.
void SetDelay(Engine::Tween& tween, float delay);

}  // namespace TweenDelayExtension
}  // namespace Kavo::Extensions
