/*
 * Registers the actions that read buttons, axes, touches, the pointer and gestures. Most bind an
 * engine query directly to declared inputs and outputs, and small adapters reshape results where
 * the query does not fit. Gestures work differently: they are classes that keep a recognizer and
 * attach it to the engine's gesture system between state entry and exit, with its callbacks
 * writing the parameter.
 */
#include "engine/input/gestures.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/actions/families.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/input_helper.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

namespace InputHelper = Kavo::Input::InputHelper;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;
using Kavo::Input::AdvancedInputModule;

void DeclareButtons(const Family<>& input) {
    // The six string-based queries share one signature, so only the action name, the field name
    // and the function vary. The mouse queries take an int and are declared separately below.
    const auto named = [&](std::string_view name, std::string_view setting, bool (*test)(std::string_view)) {
        input.Function(name, In<std::string>(setting), EveryFrame, Out<bool>("result"), test);
    };
    named("GetButton", "buttonName", Input::GetButton);
    named("GetButtonDown", "buttonName", Input::GetButtonDown);
    named("GetButtonUp", "buttonName", Input::GetButtonUp);
    named("GetKey", "keyName", Input::GetKey);
    named("GetKeyDown", "keyName", Input::GetKeyDown);
    named("GetKeyUp", "keyName", Input::GetKeyUp);
    input.Function("GetMouseButton", In<int>("button"), EveryFrame, Out<bool>("result"), Input::GetMouseButton);
    input.Function("GetMouseButtonDown", In<int>("button"), EveryFrame, Out<bool>("result"), Input::GetMouseButtonDown);
    input.Function("GetMouseButtonUp", In<int>("button"), EveryFrame, Out<bool>("result"), Input::GetMouseButtonUp);
}

void DeclareValues(const Family<>& input) {
    input.Function("GetAcceleration", EveryFrame, Out<Vector3>("acceleration"), Input::Acceleration);
    input.Function("GetAxis", In<std::string>("axisName"), EveryFrame, Out<float>("result"), Input::GetAxis);
    input.Function("GetInputString", Out<std::string>("inputString"), Input::InputString);
    input.Function("GetMousePosition", EveryFrame, Out<Vector3>("mousePosition"), Input::MousePosition);
    // The engine's scroll delta has two components while the output is a Vector3, so z is filled
    // with 0.
    input.Function("GetMouseScrollDelta", EveryFrame, Out<Vector3>("mouseScrollDelta"),
                   [] { return Vector3(Input::MouseScrollDelta(), 0); });
    input.Function("ResetInputAxis", Input::ResetAxes);
}

// `fingerId` goes in as the touch's index and comes back as its finger.
auto GetTouchData(const IntParameter& fingerId) {
    const Engine::Touch touch = InputHelper::GetTouch(fingerId.Value());
    fingerId.SetValue(touch.fingerId);
    // The tuple's order must follow the Out declarations of GetTouch: position, deltaPosition,
    // deltaTime, tapCount, phase. The phase is cast because its output is declared as an int.
    return std::tuple(touch.position, touch.deltaPosition, touch.deltaTime, touch.tapCount,
                      static_cast<int>(touch.phase));
}

// Without a primary pointer the result is empty, which keeps "no pointer" distinct from a pointer
// that did not move. When normalized, a delta of (96, 54) on a 1920 by 1080 screen becomes (0.05,
// 0.05).
std::optional<Vector2> PointerDelta(bool normalizeToScreenSize) {
    const auto pointer = AdvancedInputModule::PrimaryPointer();
    if (!pointer) return {};
    return normalizeToScreenSize ? pointer->delta / Engine::Screen::Size() : pointer->delta;
}

// Takes its results as parameters rather than returning them, so that it can write one, both or
// neither. When no rect is found, both keep their earlier values.
void LocatePointer(bool onSurface, const Vector3Parameter& position, const SceneObjectParameter& surface) {
    const auto pointer = AdvancedInputModule::PrimaryPointer();
    // The pointer is tested before it is used, since it may be absent. The object under it must
    // also have a RectTransform, because the conversion to a world point is done by that rect.
    const auto* rect = onSurface && pointer ? Engine::RectTransform::Of(pointer->pointerEnter.Get()) : nullptr;
    if (!rect) return;
    surface.SetValue(pointer->pointerEnter);
    // The conversion can yield no point. In that case the surface has already been updated while
    // the position keeps its previous value.
    if (const auto point = rect->ScreenToWorldPoint(pointer->position, pointer->PressEventCamera()))
        position.SetValue(*point);
}

void DeclarePointers(const Family<>& input) {
    input.Function("GetTouchCount", EveryFrame, Out<int>("touchCount"), InputHelper::TouchCount);
    input.Function("GetTouch", Slot<int>("fingerId"), EveryFrame, Out<Vector2>("position"),
                   Out<Vector2>("deltaPosition"), Out<float>("deltaTime"), Out<int>("tapCount"), Out<int>("phase"),
                   GetTouchData);
    input.Function("GetPointerInputPositionDelta", Plain<bool>("normalizeToScreenSize", true), Out<Vector2>("result"),
                   PointerDelta);
    input.Function("GetPointerInputPosition", Plain<bool>("onSurface", true), Slot<Vector3>("position"),
                   Slot<Engine::SceneObject>("surface"), LocatePointer);
}

// While its state is current it writes each change of a gesture, and zero when there is no gesture.
template <class Recognizer, class T, T (Recognizer::*Delta)() const>
class AbstractGestureAction : public GenericAction {
public:
    void OnStateEnter() override {
        // Resetting before the recognizer is added means a state never begins with the delta left
        // from its last visit.
        delta.SetValue(T());
        // The recognizer is made on the first entry and reused afterwards, so its handlers are
        // attached only once however often the state is entered.
        if (!recognizer) CreateGestureRecognizer();
        Engine::Gestures::Add(recognizer);
    }

    void OnStateExit() override {
        // The check covers an exit without any earlier entry. The recognizer is only detached, not
        // destroyed, ready for the next entry.
        if (recognizer) Engine::Gestures::Remove(*recognizer);
    }

protected:
    ValueParameter<T> delta;

private:
    // Both handlers capture this and are registered under it. Delta is a pointer to a member
    // function of the recognizer, hence std::invoke, and its result type T must match the
    // parameter.
    void CreateGestureRecognizer() {
        recognizer = std::make_shared<Recognizer>();
        recognizer->onRecognized.Add(this, [this] { delta.SetValue(std::invoke(Delta, *recognizer)); });
        recognizer->onComplete.Add(this, [this] { delta.SetValue(T()); });
    }

    std::shared_ptr<Recognizer> recognizer;
};

namespace Gesture {

using Engine::PanRecognizer;
using Engine::PinchRecognizer;

class GetPanGesture : public AbstractGestureAction<PanRecognizer, Vector2, &PanRecognizer::DeltaTranslation> {
public:
    // The shared delta field is published under a name that suits the gesture. It has to be named
    // through this class, as C++ does not let a derived class form a pointer to a protected member
    // through its base.
    static void Describe(Engine::Type<GetPanGesture>& type) {
        type.Base<GenericAction>().Field("deltaTranslation", &GetPanGesture::delta);
    }
};

class GetPinchGesture : public AbstractGestureAction<PinchRecognizer, float, &PinchRecognizer::DeltaScale> {
public:
    static void Describe(Engine::Type<GetPinchGesture>& type) {
        type.Base<GenericAction>().Field("deltaScale", &GetPinchGesture::delta);
    }
};

}  // namespace Gesture
}  // namespace

void RegisterInputActions(Engine::TypeRegistry& types) {
    const Family input(types, "Kavo.StateMachine.Actions.Input");
    DeclareButtons(input);
    DeclareValues(input);
    DeclarePointers(input);
    types.Add<Gesture::GetPanGesture, Gesture::GetPinchGesture>();
}

}  // namespace Kavo::StateMachine::Actions
