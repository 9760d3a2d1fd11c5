/*
 * Builds twelve contact actions from one template, combining a base that owns the parameter with
 * one event of a 3D or 2D listener. Entering the state opens a subscription on the action's scene
 * object, the event then calls the base's Write, and leaving the state closes the subscription.
 * The bases describe the parameters, so the concrete classes add little beyond the choice of
 * event.
 */
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/media/physics/collider_event_listener.hpp"
#include "framework/statemachine/subscription.hpp"

// While their state is current, these write each contact of one kind to a parameter.
namespace Kavo::StateMachine::Actions {
namespace SceneObject::Messages {

using Listener = Kavo::Physics::ColliderEventListener;
using Listener2D = Kavo::Physics::Collider2DEventListener;

class AbstractCollisionAction : public AbstractSceneObjectAction {
public:
    static void Describe(Engine::Type<AbstractCollisionAction>& type) {
        type.Base<AbstractSceneObjectAction>().Field("collision", &AbstractCollisionAction::collision);
    }

protected:
    // The 3D and 2D events may pass different record types, so the template accepts either and
    // wraps it in an AnyInstance, the one form the parameter takes.
    void Write(const auto& record) { collision.SetValue(AnyInstance::Of(record)); }

    InstanceParameter collision;
};

class AbstractTriggerAction : public AbstractSceneObjectAction {
public:
    static void Describe(Engine::Type<AbstractTriggerAction>& type) {
        type.Base<AbstractSceneObjectAction>().Field("otherCollider", &AbstractTriggerAction::otherCollider);
    }

protected:
    // A trigger reports only the other object, which fits an object parameter without wrapping.
    void Write(Engine::Handle<Engine::Object> other) { otherCollider.SetValue(other); }

    ObjectParameter otherCollider;
};

// Base must offer SceneObject() and a Write that accepts whatever Event passes. Source is the
// listener type that owns Event, so the two have to be changed together.
template <class Base, class Source, auto Event>
class MessageAction : public Base {
public:
    void OnStateEnter() override {
        // The generic lambda lets one body serve both kinds of contact. The this-> prefix is
        // required because Base is a template parameter, and its members are not found by plain
        // name.
        subscription.Open(this->SceneObject(),
                          Engine::Bind(this, [this](const auto& contact) { this->Write(contact); }));
    }

    // Closing here pairs with the Open on entry, so that contacts no longer reach the parameter
    // once the state is left.
    void OnStateExit() override { subscription.Close(); }

private:
    Subscription<Source, Event> subscription;
};

template <class Source, auto Event>
using CollisionAction = MessageAction<AbstractCollisionAction, Source, Event>;
template <class Source, auto Event>
using TriggerAction = MessageAction<AbstractTriggerAction, Source, Event>;

// The only one that forgets what it last heard.
class OnCollisionEnter : public CollisionAction<Listener, &Listener::onCollisionEnter> {
    void OnStateEnter() override {
        // Clearing comes before subscribing, so a contact reported from then on cannot be wiped by
        // the reset.
        collision.SetValue(nullptr);
        MessageAction::OnStateEnter();
    }
};

class OnCollisionStay : public CollisionAction<Listener, &Listener::onCollisionStay> {};
class OnCollisionExit : public CollisionAction<Listener, &Listener::onCollisionExit> {};
// The 2D classes name the same events as the 3D ones, but on Listener2D, which gives a separate
// template instance and subscription type.
class OnCollisionEnter2D : public CollisionAction<Listener2D, &Listener2D::onCollisionEnter> {};
class OnCollisionStay2D : public CollisionAction<Listener2D, &Listener2D::onCollisionStay> {};
class OnCollisionExit2D : public CollisionAction<Listener2D, &Listener2D::onCollisionExit> {};
class OnTriggerEnter : public TriggerAction<Listener, &Listener::onTriggerEnter> {};
class OnTriggerStay : public TriggerAction<Listener, &Listener::onTriggerStay> {};
class OnTriggerExit : public TriggerAction<Listener, &Listener::onTriggerExit> {};
class OnTriggerEnter2D : public TriggerAction<Listener2D, &Listener2D::onTriggerEnter> {};
class OnTriggerStay2D : public TriggerAction<Listener2D, &Listener2D::onTriggerStay> {};
class OnTriggerExit2D : public TriggerAction<Listener2D, &Listener2D::onTriggerExit> {};

}  // namespace SceneObject::Messages

void RegisterContactMessageActions(Engine::TypeRegistry& types) {
    using namespace SceneObject::Messages;
    types.Add<OnCollisionEnter, OnCollisionStay, OnCollisionExit>();
    types.Add<OnCollisionEnter2D, OnCollisionStay2D, OnCollisionExit2D>();
    types.Add<OnTriggerEnter, OnTriggerStay, OnTriggerExit>();
    types.Add<OnTriggerEnter2D, OnTriggerStay2D, OnTriggerExit2D>();
}

}  // namespace Kavo::StateMachine::Actions
