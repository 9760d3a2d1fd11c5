/*
 * Declares the conditions on animators, colliders, rigid bodies, audio players and script
 * components. Each family's base class decides how the component is found: on a scene object when
 * the state is entered, or straight from an object setting at each evaluation. Matches then reads
 * one property of it and compares that with the expected value, which has to be the first setting.
 * Audio and script conditions take their object as an ordinary setting and check it themselves.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "framework/media/audio/audio_object_component.hpp"
#include "framework/statemachine/class_names.hpp"
#include "framework/statemachine/conditions/component_condition.hpp"
#include "framework/statemachine/conditions/families.hpp"

namespace Kavo::StateMachine::Conditions {
namespace {

using Engine::Animator;
using Engine::Component;
using Engine::Handle;
using Engine::Object;
using Engine::Rigidbody;
using Engine::Rigidbody2D;

// For conditions whose setting holds the collider itself, not the scene object that carries it.
// Target converts the current value at each call, so a changed setting counts at once, without a
// new entry of the state. An object that is no C gives none.
template <class C>
class ColliderCondition : public GenericCondition {
public:
    static void Describe(Engine::Type<ColliderCondition>& type) {
        type.template Base<GenericCondition>().Field("collider", &ColliderCondition::collider);
    }

    Handle<C> Target() const { return collider.Value().template As<C>(); }

private:
    ObjectParameter collider;
};

void DeclareAnimators(const Family<SceneComponentCondition<Animator>>& animator) {
    // `setting` names the expected value. These flags use In for it, while the collider and body
    // conditions use a Plain field through Expected.
    const auto flag = [&](std::string_view name, std::string_view setting, bool (Animator::*read)() const) {
        animator.Function(name, In<bool>(setting, true), Matches(read));
    };
    flag("HasBoundPlayables", "hasBoundPlayables", &Animator::HasBoundPlayables);
    flag("HasRootMotion", "hasRootMotion", &Animator::HasRootMotion);
    flag("HasTransformHierarchy", "hasTransformHierarchy", &Animator::HasTransformHierarchy);
    flag("IsHuman", "isHuman", &Animator::IsHuman);
    flag("IsInitialized", "isInitialized", &Animator::IsInitialized);
    flag("IsMatchingTarget", "isMatchingTarget", &Animator::IsMatchingTarget);
    flag("IsOptimizable", "isOptimizable", &Animator::IsOptimizable);
    flag("LayersAffectMassCenter", "layersAffectMassCenter", &Animator::LayersAffectMassCenter);
    // Matches takes the first setting as the expected answer and passes the second to the
    // animator. With isInTransition false and layerIndex 1 the condition holds while layer 1 is
    // not in a transition.
    animator.Function("IsInTransition", In<bool>("isInTransition", true), In<int>("layerIndex"),
                      Matches(&Animator::IsInTransition));
}

template <class C>
void DeclareColliders(const Family<ColliderCondition<C>>& collider) {
    collider.Function("IsEnabled", Expected("isEnabled"), Matches(&C::IsEnabled));
    // Matches reads through std::invoke, which accepts a pointer to a data member as well as one
    // to a member function. Both lines can therefore share it.
    collider.Function("IsTrigger", Expected("isTrigger"), Matches(&C::isTrigger));
}

void DeclareBodies(const Family<SceneComponentCondition<Rigidbody>>& body) {
    body.Function("IsKinematic", Expected("isKinematic"), Matches(&Rigidbody::IsKinematic));
    body.Function("IsSleeping", Expected("isSleeping"), Matches(&Rigidbody::IsSleeping));
}

// Receives the body first and the "collider" setting second. That setting holds a general object,
// so it is converted to a Collider2D before the body is asked.
bool IsTouching(const Rigidbody2D& body, Handle<Object> other) {
    return body.IsTouching(other.As<Engine::Collider2D>());
}

void DeclareBodies2D(const Family<SceneComponentCondition<Rigidbody2D>>& body) {
    body.Function("IsAwake", Expected("isAwake"), Matches(&Rigidbody2D::IsAwake));
    body.Function("IsKinematic", Expected("isKinematic"), Matches(&Rigidbody2D::IsKinematic));
    body.Function("IsSleeping", Expected("isSleeping"), Matches(&Rigidbody2D::IsSleeping));
    body.Function("IsTouching", Expected("isTouching"), In<Object>("collider"), Matches(IsTouching));
    body.Function("IsTouchingLayers", Expected("isTouching"), Plain<Engine::LayerMask>("layerMask"),
                  Matches(&Rigidbody2D::IsTouchingLayers));
}

void DeclareAudio(const Family<GenericCondition>& audio) {
    using Player = Audio::AudioObjectComponent;
    // There is no expected value here: the condition holds only if the player's flag is true, and
    // a missing object or one of another class gives false. To ask for the opposite, a setting
    // would have to be added.
    const auto flag = [&](std::string_view name, bool (Player::*read)() const) {
        audio.Function(name, In<Object>("audio"), [read](Handle<Object> given) {
            const Handle<Player> player = given.As<Player>();
            return player && std::invoke(read, *player);
        });
    };
    flag("IsPaused", &Player::IsPaused);
    flag("IsPlaying", &Player::IsPlaying);
}

// Unlike the others, these hold when there is no component.
void DeclareScripts(const Family<GenericCondition>& scripts) {
    // The first of `settings` must be the expected flag, since Matches compares with that and
    // passes only the rest to `read`.
    const auto flag = [&](std::string_view name, auto read, auto... settings) {
        scripts.Function(name, In<Object>("component"), settings..., [read](Handle<Object> given, auto... values) {
            const Handle<Component> script = AsScriptComponent(given);
            // AsScriptComponent also gives none for the engine's own components. A component whose
            // class name starts with "Engine." thus satisfies the condition whatever its state and
            // the expected flag.
            return !script || Matches(read)(*script, values...);
        });
    };
    // IsInvoking is used both with and without a method's name, so lambdas fix which call is
    // meant.
    const auto isInvoking = [](Component& script) { return script.IsInvoking(); };
    const auto isInvokingMethod = [](Component& script, const std::string& methodName) {
        // An empty name counts as not invoking and the script is not asked. With a script present,
        // the condition then holds only if isInvoking is false.
        return !methodName.empty() && script.IsInvoking(methodName);
    };
    flag("IsEnabled", &Component::IsEnabled, Expected("isEnabled"));
    flag("IsInvoking", isInvoking, Expected("isEnabled"));
    flag("IsInvokingMethod", isInvokingMethod, Expected("isInvoking"), Plain<std::string>("methodName"));
}

}  // namespace

void RegisterComponentConditions(Engine::TypeRegistry& types) {
    DeclareAnimators({types, "Kavo.StateMachine.Conditions.Animator"});
    // The collider class has to be named, because it cannot be deduced from a braced list.
    DeclareColliders<Engine::Collider>({types, "Kavo.StateMachine.Conditions.Collider"});
    DeclareColliders<Engine::Collider2D>({types, "Kavo.StateMachine.Conditions.Collider2D"});
    DeclareBodies({types, "Kavo.StateMachine.Conditions.Rigidbody"});
    DeclareBodies2D({types, "Kavo.StateMachine.Conditions.Rigidbody2D"});
    DeclareAudio({types, "Kavo.StateMachine.Conditions.Audio"});
    DeclareScripts({types, "Kavo.StateMachine.Conditions.Component"});
}

}  // namespace Kavo::StateMachine::Conditions
