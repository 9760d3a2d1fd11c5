#pragma once

#include <optional>
#include <span>

#include "engine/tween/tween.hpp"
#include "engine/tween/tween_property.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/window.hpp"

namespace Nestwell::Extensions {

// These set the flags of pointer listeners, and pass over what is missing.
namespace IWindowExtension {

using Kavo::UI::Widgets::PointerEventListener;
using Kavo::UI::Window::IWindow;

// A button that has no listener gets one.
void SetInteractable(const IWindow&, bool interactable, std::span<const Engine::Handle<Engine::SceneObject>> buttons);
void SetInteractable(const IWindow&, bool interactable,
                     std::span<const Engine::Handle<PointerEventListener>> listeners);
// Unlike the window's own operation, these two leave its inactive objects alone, and what only explains.
void SetInteractable(const IWindow& window, bool interactable);
void SetInteractableExcluding(const IWindow& window, bool interactable, Engine::Handle<Engine::SceneObject> excluding);

}  // namespace IWindowExtension

namespace IntExtension {

// Grouped, by default in the culture of the current language. An empty name means the current culture.
std::string ToCredits(int value, std::optional<std::string_view> culture = {});

}  // namespace IntExtension

// Endless calls for attention: a punch of `time` seconds after each random pause. Kill the job to end one.
namespace TransformExtension {

using Job = Kavo::General::Routine::Pointer;
using Frequency = std::optional<Kavo::General::MinMaxFloat>;

Job WobbleLoop(Engine::Handle<Engine::Transform> transform, Engine::Vector3 strength, float time,
               Frequency frequency = {});
Job ShakeLoop(Engine::Handle<Engine::Transform> transform, Engine::Vector3 strength, float time, Engine::ShakeType type,
              Frequency frequency = {});
// These end the punch that was started last, and put the transform at rest.
void StopWobbleLoop(Engine::Handle<Engine::Transform> transform);
void StopShakeLoop(Engine::Handle<Engine::Transform> transform);

// Once, a short shake that says "not this", at first `swingLength` to each side. It runs on unscaled time.
Engine::Handle<Engine::Tween> ShakeNo(Engine::Handle<Engine::Transform> transform, float swingLength = 20);
// Twice, a hop along `direction`, a unit vector in the parent's space, and back: "this goes there". Unscaled time too.
Engine::Handle<Engine::Tween> Hop(Engine::Handle<Engine::Transform> transform, Engine::Vector3 direction);
// Once, a swell of its scale by a fifth and back to the scale it rests at, as if what it says were said again.
// Unscaled time too.
Engine::Handle<Engine::Tween> Swell(Engine::Handle<Engine::Transform> transform);
// Ends any of these, or any punch, with its transform back at rest.
void Settle(Engine::Handle<Engine::Tween>& punch);

}  // namespace TransformExtension
}  // namespace Nestwell::Extensions
