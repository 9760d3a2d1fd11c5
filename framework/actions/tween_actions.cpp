#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/actions/families.hpp"
#include "framework/statemachine/component_lookup.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

namespace Tweened = Engine::Tweened;
using Engine::Handle;
using Engine::Quaternion;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Tween;
using Engine::Vector2;
using Engine::Vector3;
using Property = std::unique_ptr<Engine::TweenProperty>;

// Builds its tween at the first entry. Later entries replay it unchanged, whatever the settings are by then.
class AbstractTweenAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractTweenAction>& type) {
        type.Base<GenericAction>()
            .Field("duration", &AbstractTweenAction::duration)
            .Field("updateMode", &AbstractTweenAction::updateMode)
            .Field("delay", &AbstractTweenAction::delay)
            .Field("easeType", &AbstractTweenAction::easeType)
            .Field("pauseOnExit", &AbstractTweenAction::pauseOnExit)
            .Field("from", &AbstractTweenAction::from)
            .Field("iterations", &AbstractTweenAction::iterations)
            .Field("loopType", &AbstractTweenAction::loopType)
            .Field("finishedTrigger", &AbstractTweenAction::finishedTrigger);
    }

    void Play(const Engine::Object& target, Property property) {
        if (!tween) {
            tween = Tween::Start(target, duration.Value(), CreateTweenConfig())
                        .Add(std::move(property))
                        .OnComplete(FinishedTrigger::Argument(finishedTrigger));
        }
        tween->Restart();
    }

    void OnStateExit() override {
        if (pauseOnExit && tween) tween->Pause();
    }

    void OnDestroy() override {
        if (tween) tween->Kill();
    }

private:
    Engine::TweenConfig CreateTweenConfig() const {
        return {.delay = delay.Value(),
                .ease = easeType,
                .updateMode = updateMode,
                .iterations = iterations,
                .loopType = Engine::LoopType::PingPong,
                .from = from,
                .keep = true};
    }

    FloatParameter duration = 1.0f;
    Engine::UpdateMode updateMode = Engine::UpdateMode::Update;
    FloatParameter delay;
    Engine::Ease easeType = Engine::Ease::Linear;
    bool pauseOnExit = false;
    bool from = false;
    int iterations = 1;
    // Content may give it, but iterations always go there and back.
    Engine::LoopType loopType = Engine::LoopType::Restart;
    TriggerParameter finishedTrigger;

    Handle<Tween> tween;
};

template <class C>
class ComponentTweenAction : public AbstractTweenAction {
public:
    static void Describe(Engine::Type<ComponentTweenAction>& type) {
        type.template Base<AbstractTweenAction>().Field("sceneObject", &ComponentTweenAction::sceneObject);
    }

    Handle<C> Target() { return component.Get(sceneObject); }

private:
    SceneObjectParameter sceneObject;
    ComponentLookup<C, Lookup::Cached> component;
};

using AbstractTransformTweenAction = ComponentTweenAction<Transform>;
using AbstractRectTransformTweenAction = ComponentTweenAction<RectTransform>;

template <class T>
void DeclareValue(const Family<AbstractTweenAction>& tweens, std::string_view name, T endValue) {
    tweens.Function(name, Self, In<T>("endValue", endValue), Slot<T>("result"),
                    [](AbstractTweenAction& action, T end, const SlotOf<T>& result) {
                        const auto read = [result] { return result.Value(); };
                        const auto write = [result](T value) { result.SetValue(value); };
                        action.Play(action, Tweened::Value<T>(read, write, end));
                    });
}

void DeclareValues(const Family<AbstractTweenAction>& tweens) {
    DeclareValue(tweens, "TweenFloat", 0.0f);
    DeclareValue(tweens, "TweenIntProperty", 1);
    DeclareValue(tweens, "TweenColor", Engine::Color::White);
    DeclareValue(tweens, "TweenVector2", Vector2());
    DeclareValue(tweens, "TweenVector3", Vector3());
    DeclareValue(tweens, "TweenQuaternion", Quaternion());
}

void TweenPosition(Transform& target, AbstractTweenAction& action, Vector3 end, bool relative, bool local) {
    action.Play(target, Tweened::Position(target, end, {relative, local}));
}

void TweenRotation(Transform& target, AbstractTweenAction& action, Quaternion end, bool relative, bool local) {
    action.Play(target, Tweened::EulerAngles(target, Engine::ToEuler(end), {relative, local}));
}

void TweenScale(Transform& target, AbstractTweenAction& action, Vector3 end, bool relative) {
    action.Play(target, Tweened::Scale(target, end, {relative}));
}

void TweenShake(Transform& target, AbstractTweenAction& action, Vector3 magnitude, Engine::ShakeType type, int frameMod,
                bool /*relative*/, bool local) {
    action.Play(target, Tweened::Shake(target, magnitude, type, frameMod, {.local = local}));
}

void DeclareTransforms(const Family<AbstractTransformTweenAction>& tweens) {
    const Plain<bool> relative("isRelativ");
    tweens.Function("TweenPosition", Self, In<Vector3>("endValue"), relative, Plain<bool>("useLocalPosition"),
                    TweenPosition);
    tweens.Function("TweenRotation", Self, In<Quaternion>("endValue"), relative, Plain<bool>("useLocalRotation"),
                    TweenRotation);
    tweens.Function("TweenScale", Self, In<Vector3>("endValue"), relative, TweenScale);
    tweens.Function("TweenShake", Self, In<Vector3>("shakeMagnitude"),
                    Plain<Engine::ShakeType>("shakeType", Engine::ShakeType::Position), Plain<int>("frameMod", 1),
                    relative, Plain<bool>("useLocalProperties"), TweenShake);
}

template <class T>
struct RectProperty {
    T (RectTransform::*get)() const;
    void (RectTransform::*set)(T);

    void operator()(RectTransform& target, AbstractTweenAction& action, T end, bool relative) const {
        action.Play(target, Tweened::Property(&target, get, set, end, {relative}));
    }
};

void TweenOffset(RectTransform& target, AbstractTweenAction& action, Vector2 end, bool relative, bool useMax) {
    constexpr RectProperty<Vector2> Min{&RectTransform::OffsetMin, &RectTransform::SetOffsetMin};
    constexpr RectProperty<Vector2> Max{&RectTransform::OffsetMax, &RectTransform::SetOffsetMax};
    (useMax ? Max : Min)(target, action, end, relative);
}

void DeclareRectangles(const Family<AbstractRectTransformTweenAction>& tweens) {
    using Rect = RectTransform;
    const Plain<bool> relative("isRelativ");
    const auto declare = [&]<class T>(std::string_view name, T (Rect::*get)() const, void (Rect::*set)(T)) {
        tweens.Function(name, Self, In<T>("endValue"), relative, RectProperty<T>{get, set});
    };
    declare("TweenAnchorMax", &Rect::AnchorMax, &Rect::SetAnchorMax);
    declare("TweenAnchorMin", &Rect::AnchorMin, &Rect::SetAnchorMin);
    declare("TweenAnchoredPosition", &Rect::AnchoredPosition, &Rect::SetAnchoredPosition);
    declare("TweenAnchoredPosition3D", &Rect::AnchoredPosition3D, &Rect::SetAnchoredPosition3D);
    declare("TweenPivot", &Rect::Pivot, &Rect::SetPivot);
    declare("TweenSizeDelta", &Rect::SizeDelta, &Rect::SetSizeDelta);
    tweens.Function("TweenOffset", Self, In<Vector2>("endValue"), relative, Plain<bool>("useMax"), TweenOffset);
}

}  // namespace

void RegisterTweenActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.Tween";
    DeclareValues({types, Namespace});
    DeclareTransforms({types, Namespace});
    DeclareRectangles({types, Namespace});
}

}  // namespace Kavo::StateMachine::Actions
