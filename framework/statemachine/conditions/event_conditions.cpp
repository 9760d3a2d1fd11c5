/*
 * Turns events of a scene object into conditions that a transition can poll. On entry of the state
 * the condition clears its flag and subscribes, the callback sets the flag, Validate reports it,
 * and exit ends the subscription. The concrete classes add only the listener and the event they
 * wait for. RegisterEventConditions must name each of them, or the registry does not learn of it.
 */
#include "engine/core/type_registry.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/physics/collider_event_listener.hpp"
#include "framework/statemachine/action.hpp"
#include "framework/statemachine/conditions/families.hpp"
#include "framework/statemachine/subscription.hpp"

namespace Kavo::StateMachine::Conditions {
namespace SceneObject {

// Holds the one described setting outside the template, so that all the event conditions share the
// same field and description.
class AbstractSceneObjectCondition : public GenericCondition {
public:
    static void Describe(Engine::Type<AbstractSceneObjectCondition>& type) {
        type.Base<GenericCondition>().Field("sceneObject", &AbstractSceneObjectCondition::sceneObject);
    }

protected:
    SceneObjectParameter sceneObject;
};

// Holds from the first such event on the object until its state is entered again.
template <class Source, auto Event>
class EventCondition : public AbstractSceneObjectCondition {
public:
    void OnStateEntered() override {
        // Cleared before the subscription opens, so an event from the last visit does not count
        // and one that comes during opening is not lost.
        hasHappened = false;
        // The object is read once per entry: a target changed later is followed only from the next
        // entry. Binding to `this` ties the callback to the condition, which matters because
        // disposal runs no exit hook.
        subscription.Open(sceneObject.Value(), Engine::Bind(this, [this] { hasHappened = true; }));
    }

    // The flag is left as it is; the next entry clears it.
    void OnStateExit() override { subscription.Close(); }
    // Asking does not use the event up. If it comes while another condition of the transition
    // still fails, this one goes on holding until that one is met.
    bool Validate() override { return hasHappened; }

private:
    Subscription<Source, Event> subscription;
    bool hasHappened = false;
};

namespace Messages {

using Listener = Kavo::Physics::ColliderEventListener;
using Listener2D = Kavo::Physics::Collider2DEventListener;

class CollisionEnter : public EventCondition<Listener, &Listener::onCollisionEnter> {};
class CollisionStay : public EventCondition<Listener, &Listener::onCollisionStay> {};
class CollisionExit : public EventCondition<Listener, &Listener::onCollisionExit> {};
// The 2D listener's events have the same names as the 3D ones, so the listener type alone tells
// the two sets apart.
class CollisionEnter2D : public EventCondition<Listener2D, &Listener2D::onCollisionEnter> {};
class CollisionStay2D : public EventCondition<Listener2D, &Listener2D::onCollisionStay> {};
class CollisionExit2D : public EventCondition<Listener2D, &Listener2D::onCollisionExit> {};
class TriggerEnter : public EventCondition<Listener, &Listener::onTriggerEnter> {};
class TriggerStay : public EventCondition<Listener, &Listener::onTriggerStay> {};
class TriggerExit : public EventCondition<Listener, &Listener::onTriggerExit> {};
class TriggerEnter2D : public EventCondition<Listener2D, &Listener2D::onTriggerEnter> {};
class TriggerStay2D : public EventCondition<Listener2D, &Listener2D::onTriggerStay> {};
class TriggerExit2D : public EventCondition<Listener2D, &Listener2D::onTriggerExit> {};

}  // namespace Messages
}  // namespace SceneObject

namespace UI {

using Listener = Kavo::UI::Widgets::PointerEventListener;

// Waits for a click in the same way, with the pointer listener as its source, and so has the same
// "sceneObject" setting.
class IsPointerClicked : public SceneObject::EventCondition<Listener, &Listener::onPointerClick> {};

}  // namespace UI

void RegisterEventConditions(Engine::TypeRegistry& types) {
    using namespace SceneObject::Messages;
    types.Add<CollisionEnter, CollisionStay, CollisionExit>();
    types.Add<CollisionEnter2D, CollisionStay2D, CollisionExit2D>();
    types.Add<TriggerEnter, TriggerStay, TriggerExit>();
    types.Add<TriggerEnter2D, TriggerStay2D, TriggerExit2D>();
    types.Add<UI::IsPointerClicked>();
}

}  // namespace Kavo::StateMachine::Conditions
