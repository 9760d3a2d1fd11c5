/*
 * Defines a swipe and a tap condition on top of GenericCondition and registers both. SwipeGesture
 * takes its behavior from SwipeCondition, while TapGesture has two limits of its own, which it
 * hands to a TapRecognizer.
 */
#include "engine/core/type_registry.hpp"
#include "framework/statemachine/conditions/families.hpp"
#include "framework/statemachine/conditions/gesture_condition.hpp"

namespace Kavo::StateMachine::Conditions {
namespace Gesture {

class SwipeGesture : public SwipeCondition<GenericCondition> {
public:
    static void Describe(Engine::Type<SwipeGesture>& type) { type.Base<SwipeCondition>(); }
};

class TapGesture : public AbstractGestureCondition<GenericCondition> {
public:
    static void Describe(Engine::Type<TapGesture>& type) {
        // Inside the class, the bare name AbstractGestureCondition means the base with its
        // GenericCondition argument.
        type.Base<AbstractGestureCondition>()
            .Field("maxDurationForTapConsideration", &TapGesture::maxDurationForTapConsideration)
            .Field("maxDeltaMovementForTapConsideration", &TapGesture::maxDeltaMovementForTapConsideration);
    }

private:
    // The base calls this on the first entry only, so the limits must be set before then.
    std::shared_ptr<Engine::GestureRecognizer> CreateGestureRecognizer() const override {
        auto tap = std::make_shared<Engine::TapRecognizer>();
        tap->maxDuration = maxDurationForTapConsideration;
        tap->maxMovement = maxDeltaMovementForTapConsideration;
        return tap;
    }

    float maxDurationForTapConsideration = 0.5f;
    float maxDeltaMovementForTapConsideration = 5;
};

}  // namespace Gesture

void RegisterGestureConditions(Engine::TypeRegistry& types) { types.Add<Gesture::SwipeGesture, Gesture::TapGesture>(); }

}  // namespace Kavo::StateMachine::Conditions
