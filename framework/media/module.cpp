#include "framework/media/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/audio/audio_object_source.hpp"
#include "framework/media/effects/effect_manager.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/arc_ball.hpp"
#include "framework/media/input/swipe_manager.hpp"
#include "framework/media/physics/collider_event_listener.hpp"
#include "framework/media/physics/combine_mesh_collider.hpp"
#include "framework/media/physics/contact_delegates.hpp"
#include "framework/media/physics/dont_go_through_things.hpp"
#include "framework/media/physics/pausable_rigidbody.hpp"

namespace Kavo {

void RegisterMedia(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    types.Add<Audio::AudioManager, Audio::AudioObject, Audio::AudioObjectComponent, Audio::AudioObjectSource>();
    types.Add<Effects::EffectComponent, Effects::EffectManager, Effects::EffectSettings>();
    types.Add<Input::AdvancedEventSystem, Input::AdvancedInputModule, Input::ArcBall, Input::SwipeManager>();
    types.Add<Physics::ColliderEventListener, Physics::Collider2DEventListener, Physics::CollisionDelegate,
              Physics::TriggerDelegate, Physics::TriggerDelegate2D, Physics::TriggerPassDelegate,
              Physics::PausableRigidbody, Physics::CombineMeshCollider, Physics::DontGoThroughThings>();
}

}  // namespace Kavo
