#include "game/world/collectibles/foliage.hpp"

#include "engine/pointer/pointer_event_data.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Nestwell::GameLogic::World {
namespace {

constexpr Engine::Vector3 SwingGrowth{0.05f, 0.025f, 0.025f};
constexpr float SwingSeconds = 1;

}  // namespace

void Foliage::Describe(Engine::Type<Foliage>& type) {
    type.Base<CachedComponent>().Field("sound", &Foliage::sound).Field("effect", &Foliage::effect);
}

void Foliage::OnPointerClick(Engine::PointerEventData& pointer) {
    Swing();
    if (effect) PlaceEffect(pointer.pressHit);
    if (sound) Kavo::Audio::AudioManager::Play(sound, GetTransform());
}

void Foliage::OnDisable() {
    EndSwing();
    Engine::Tween::KillAll(GetTransform());
}

void Foliage::Swing() {
    EndSwing();
    swing = Engine::Tween::Start(GetTransform(), SwingSeconds, {.ease = Engine::Ease::Punch})
                .Add(Engine::Tweened::Scale(GetTransform(), SwingGrowth, {.relative = true}));
}

// A swing that is cut short must not leave the plant at another size.
void Foliage::EndSwing() {
    if (!swing) return;
    swing->GoTo(0);
    swing->Kill();
}

// The effect rises where the finger met the plant, on whichever of its colliders that was.
void Foliage::PlaceEffect(const Engine::PointerHit& hit) {
    if (!hit.sceneObject) return;
    Kavo::Pooling::SceneObjectPool::Instantiate(effect, nullptr, hit.worldPosition);
}

}  // namespace Nestwell::GameLogic::World
