/*
 * Adds the media types to the application's type registry. RegisterMedia is the way in: it fetches
 * the registry, adds the audio, effects, input and physics types itself, and hands the same
 * registry to two local helpers for animation and rendering. Nothing is kept here between calls.
 */
#include "framework/media/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/media/animation/animation_helpers.hpp"
#include "framework/media/animation/animator_behaviours.hpp"
#include "framework/media/animation/inverse_kinematic_limb.hpp"
#include "framework/media/animation/ragdoll_character.hpp"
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
#include "framework/media/rendering/billboard.hpp"
#include "framework/media/rendering/game_quality_settings.hpp"
#include "framework/media/rendering/generate_reflection_cubemap.hpp"
#include "framework/media/rendering/image_effects.hpp"
#include "framework/media/rendering/motion_blur.hpp"
#include "framework/media/rendering/particle_helpers.hpp"
#include "framework/media/rendering/refraction.hpp"
#include "framework/media/rendering/spline_renderer.hpp"
#include "framework/media/rendering/trail_renderers.hpp"

namespace Kavo {
namespace {

// The using directives stand inside the function, so that the names of these two namespaces do not
// mix with those that the other functions use.
void RegisterAnimation(Engine::TypeRegistry& types) {
    using namespace Animation;
    using namespace Behaviours;
    // The types are template arguments, so a new one needs its header among the includes above as
    // well as its name in a list.
    types.Add<RagdollCharacter, InverseKinematicLimb, AnimatedTextureSheet, AnimatedTexture, CycleOffset>();
    types.Add<PlayAudio, Instantiate, RandomTriggerBehaviour, SetAnimatorParameter>();
}

// Works like RegisterAnimation, with its own directive for the Rendering namespace. The split into
// several calls only groups related types.
void RegisterRendering(Engine::TypeRegistry& types) {
    using namespace Rendering;
    types.Add<ExtendedTrailRenderer, AdvancedTrailRenderer, PoolExtendedTrailRenderer, SplineRenderer>();
    types.Add<PixelationImageEffect, BlurImageEffect, SSVBMotionBlurEffect, SSVBMotionBlurTransform>();
    types.Add<Billboard, SceneObjectParticleRenderer, PauseableParticleSystem>();
    types.Add<ReflectionFx, ReflectiveObject, Refraction, GenerateReflectionCubemap, GameQualitySettings>();
}

}  // namespace

void RegisterMedia(Engine::Application& application) {
    // Bound by reference, so that the additions here and in the helpers all reach the
    // application's own registry.
    Engine::TypeRegistry& types = application.Types();
    types.Add<Audio::AudioManager, Audio::AudioObject, Audio::AudioObjectComponent, Audio::AudioObjectSource>();
    types.Add<Effects::EffectComponent, Effects::EffectManager, Effects::EffectSettings>();
    // SwipeManager is a component and is listed. TouchManager is a plain class that code
    // constructs with a layer mask, so it has no place here.
    types.Add<Input::AdvancedEventSystem, Input::AdvancedInputModule, Input::ArcBall, Input::SwipeManager>();
    // Only the concrete classes are named. The templates behind them, such as
    // AbstractTriggerDelegate, are not registered in their own right.
    types.Add<Physics::ColliderEventListener, Physics::Collider2DEventListener, Physics::CollisionDelegate,
              Physics::TriggerDelegate, Physics::TriggerDelegate2D, Physics::TriggerPassDelegate,
              Physics::PausableRigidbody, Physics::CombineMeshCollider, Physics::DontGoThroughThings>();
    RegisterAnimation(types);
    RegisterRendering(types);
}

}  // namespace Kavo
