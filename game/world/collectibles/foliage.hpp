#pragma once

#include "engine/pointer/pointer_handlers.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Engine {
class Tween;
struct PointerHit;
}  // namespace Engine

namespace Kavo::Audio {
class AudioObject;
}

namespace Nestwell::GameLogic::World {

// Scenery that sways, sounds and scatters its effect where it is tapped, so that a tap on it is answered.
class Foliage final : public Kavo::General::CachedComponent, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Type<Foliage>& type);

    void OnPointerClick(Engine::PointerEventData& pointer) override;
    void OnDisable() override;

private:
    void Swing();
    void EndSwing();
    void PlaceEffect(const Engine::PointerHit& hit);

    Engine::Handle<Kavo::Audio::AudioObject> sound;
    Engine::Handle<Engine::SceneObject> effect;
    Engine::Handle<Engine::Tween> swing;
};

}  // namespace Nestwell::GameLogic::World
