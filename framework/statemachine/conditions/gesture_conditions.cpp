#include "engine/core/type_registry.hpp"
#include "engine/input/gestures.hpp"
#include "framework/statemachine/action.hpp"
#include "framework/statemachine/conditions/families.hpp"

namespace Kavo::StateMachine::Conditions {
namespace Gesture {

// Holds from the moment its gesture is recognized until its state's next update.
class AbstractGestureCondition : public GenericCondition {
public:
    void OnStateEntered() override {
        isValid = false;
        if (!gestureRecognizer) {
            gestureRecognizer = CreateGestureRecognizer();
            gestureRecognizer->onRecognized.Add(this, [this] { isValid = true; });
        }
        Engine::Gestures::Add(gestureRecognizer);
    }

    void OnStateUpdated() override { isValid = false; }

    void OnStateExit() override {
        if (gestureRecognizer) Engine::Gestures::Remove(*gestureRecognizer);
    }

    bool Validate() override { return isValid; }

protected:
    virtual std::shared_ptr<Engine::GestureRecognizer> CreateGestureRecognizer() const = 0;

private:
    std::shared_ptr<Engine::GestureRecognizer> gestureRecognizer;
    bool isValid = false;
};

class SwipeGesture : public AbstractGestureCondition {
public:
    static void Describe(Engine::Type<SwipeGesture>& type) {
        type.Base<AbstractGestureCondition>()
            .Field("swipeDirection", &SwipeGesture::swipeDirection)
            .Field("minimumDistance", &SwipeGesture::minimumDistance)
            .Field("allowedVariance", &SwipeGesture::allowedVariance);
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

class TapGesture : public AbstractGestureCondition {
public:
    static void Describe(Engine::Type<TapGesture>& type) {
        type.Base<AbstractGestureCondition>()
            .Field("maxDurationForTapConsideration", &TapGesture::maxDurationForTapConsideration)
            .Field("maxDeltaMovementForTapConsideration", &TapGesture::maxDeltaMovementForTapConsideration);
    }

private:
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
