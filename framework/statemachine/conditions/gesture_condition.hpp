/*
 * Turns gesture recognizers into conditions that a state machine can poll. Entering the state adds
 * a recognizer to Engine::Gestures, its callback sets a flag, Validate reports the flag, and the
 * state's update clears it. Leaving the state removes the recognizer from Engine::Gestures but
 * keeps the object for the next entry. A subclass supplies the recognizer through
 * CreateGestureRecognizer.
 */
#pragma once

#include "engine/input/gestures.hpp"
#include "framework/statemachine/action.hpp"

// In both, Base decides which kinds of machine admit the condition.
namespace Kavo::StateMachine::Conditions::Gesture {

// Holds from the moment its gesture is recognized until its state's next update.
template <class Base>
class AbstractGestureCondition : public Base {
public:
    static void Describe(Engine::Type<AbstractGestureCondition>& type) { type.template Base<Base>(); }

    void OnStateEntered() override {
        // A recognition left over from an earlier visit to the state must not count in this one.
        isValid = false;
        // Built once and then reused, so the callback is added only once. SwipeCondition copies
        // its fields at that point, and later changes to them do not reach the recognizer.
        if (!gestureRecognizer) {
            gestureRecognizer = CreateGestureRecognizer();
            gestureRecognizer->onRecognized.Add(this, [this] { isValid = true; });
        }
        Engine::Gestures::Add(gestureRecognizer);
    }

    // Validate must be asked between the recognition and this call, or the gesture is missed.
    void OnStateUpdated() override { isValid = false; }

    void OnStateExit() override {
        // There is no recognizer yet if the state was never entered.
        if (gestureRecognizer) Engine::Gestures::Remove(*gestureRecognizer);
    }

    bool Validate() override { return isValid; }

protected:
    virtual std::shared_ptr<Engine::GestureRecognizer> CreateGestureRecognizer() const = 0;

private:
    std::shared_ptr<Engine::GestureRecognizer> gestureRecognizer;
    bool isValid = false;
};

template <class Base>
class SwipeCondition : public AbstractGestureCondition<Base> {
public:
    static void Describe(Engine::Type<SwipeCondition>& type) {
        type.template Base<AbstractGestureCondition<Base>>()
            .Field("swipeDirection", &SwipeCondition::swipeDirection)
            .Field("minimumDistance", &SwipeCondition::minimumDistance)
            .Field("allowedVariance", &SwipeCondition::allowedVariance);
    }

private:
    std::shared_ptr<Engine::GestureRecognizer> CreateGestureRecognizer() const override {
        auto swipe = std::make_shared<Engine::SwipeRecognizer>();
        swipe->directions = swipeDirection;
        swipe->minimumDistance = minimumDistance;
        swipe->allowedVariance = allowedVariance;
        return swipe;
    }

    Engine::SwipeDirections swipeDirection = Engine::SwipeDirections::None;
    float minimumDistance = 40;
    float allowedVariance = 35;
};

}  // namespace Kavo::StateMachine::Conditions::Gesture
