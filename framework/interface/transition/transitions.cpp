/*
 * Supplies the concrete transitions: each CreateTween starts the tween of the base class and adds
 * the properties it moves, with the hidden values as targets. Playing, reversing and resetting
 * stay in AbstractTransition. The animator transitions move no property; they wrap the start
 * notice so that an action runs when the motion begins. The Describe functions register the
 * fields, each type naming its base.
 */
#include "framework/interface/transition/transitions.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/type.hpp"
#include "engine/text/name_hash.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace Kavo::UI::Transition {

using Engine::CanvasGroup;
using Engine::Graphic;
using Engine::Image;
using Engine::RectTransform;
using Engine::Tween;
using Engine::Type;
namespace Tweened = Engine::Tweened;

namespace {

// A given time wins, and speed counts only when time is 0 or less. A distance of 300 at speed 600
// takes 0.5. A distance of 0 gives 0.001, so the tween keeps a length above zero. Without a
// positive speed, time is returned as it is.
float TravelTime(float distance, float time, float speed) {
    constexpr float Shortest = 0.001f;
    return time <= 0 && speed > 0 ? std::max(distance / speed, Shortest) : time;
}

}  // namespace

// The registered names repeat the spelling of the members, `islocal` and `isRelativ`, and users of
// these names have to match it exactly.
void AbstractTransformTransition::Describe(Type<AbstractTransformTransition>& type) {
    type.Base<AbstractTransition>()
        .Field("islocal", &AbstractTransformTransition::islocal)
        .Field("isRelativ", &AbstractTransformTransition::isRelativ)
        .Field("speed", &AbstractTransformTransition::speed);
}

void PositionTransition::Describe(Type<PositionTransition>& type) {
    type.Base<AbstractTransformTransition>().Field("position", &PositionTransition::position);
}

Tween& PositionTransition::CreateTween() {
    // A relative `position` is an offset, so its length is the way to go: (300, 400, 0) is 500,
    // which at speed 1000 takes half a second when time is 0.
    return StartTween(TravelTime(glm::length(position), time, speed))
        .Add(Tweened::Position(GetTransform(), position, Options()));
}

void RotationTransition::Describe(Type<RotationTransition>& type) {
    type.Base<AbstractTransformTransition>().Field("rotation", &RotationTransition::rotation);
}

Tween& RotationTransition::CreateTween() {
    return StartTween(time).Add(Tweened::Rotation(GetTransform(), rotation, Options()));
}

void ScaleTransition::Describe(Type<ScaleTransition>& type) {
    type.Base<AbstractTransformTransition>().Field("scale", &ScaleTransition::scale);
}

Tween& ScaleTransition::CreateTween() { return StartTween(time).Add(Tweened::Scale(GetTransform(), scale, Options())); }

void TransformTransition::Describe(Type<TransformTransition>& type) {
    type.Base<AbstractTransformTransition>()
        .Field("position", &TransformTransition::position)
        .Field("rotation", &TransformTransition::rotation)
        .Field("scale", &TransformTransition::scale);
}

// The three parts share one tween, and with it duration, ease and callbacks, so they cannot drift
// apart. The duration is `time` alone; speed has no part in it.
Tween& TransformTransition::CreateTween() {
    return StartTween(time)
        .Add(Tweened::Position(GetTransform(), position, Options()))
        .Add(Tweened::Rotation(GetTransform(), rotation, Options()))
        .Add(Tweened::Scale(GetTransform(), scale, Options()));
}

// CreateTween in the derived class works on the object's RectTransform, so the type declares that
// it requires one.
void AbstractRectTransformTransition::Describe(Type<AbstractRectTransformTransition>& type) {
    type.Base<AbstractTransition>()
        .Requires<RectTransform>()
        .Field("isRelativ", &AbstractRectTransformTransition::isRelativ)
        .Field("speed", &AbstractRectTransformTransition::speed);
}

// The message lets code that moves the object's resting place say so by name. Rebase then makes
// the present position the designed one; without it the tween would lead back to the old place.
void AnchoredPositionTransition::Describe(Type<AnchoredPositionTransition>& type) {
    type.Base<AbstractRectTransformTransition>()
        .Field("position", &AnchoredPositionTransition::position)
        .Message("OnRestingPositionChanged", &AnchoredPositionTransition::Rebase);
}

Tween& AnchoredPositionTransition::CreateTween() {
    return StartTween(TravelTime(glm::length(position), time, speed))
        .Add(Tweened::Property(GetRectTransform(), &RectTransform::AnchoredPosition,
                               &RectTransform::SetAnchoredPosition, position, {.relative = isRelativ}));
}

void CanvasGroupAlphaTransition::Describe(Type<CanvasGroupAlphaTransition>& type) {
    type.Base<AbstractTransition>().Requires<CanvasGroup>().Field("alpha", &CanvasGroupAlphaTransition::alpha);
}

Tween& CanvasGroupAlphaTransition::CreateTween() {
    return StartTween(time).Add(
        Tweened::Property(GetComponent<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha));
}

void GraphicColorTransition::Describe(Type<GraphicColorTransition>& type) {
    type.Base<AbstractTransition>()
        .Field("onlyAlpha", &GraphicColorTransition::onlyAlpha)
        .Field("color", &GraphicColorTransition::color)
        .Field("alpha", &GraphicColorTransition::alpha);
}

// With `onlyAlpha` the end is the graphic's colour at creation with another alpha: (1, 0.5, 0, 1)
// and alpha 0 give (1, 0.5, 0, 0). The colour is read once, at first use. Without a graphic the
// end falls back to `color`.
Tween& GraphicColorTransition::CreateTween() {
    const auto graphic = GetComponent<Graphic>();
    const Engine::Color end = onlyAlpha && graphic ? graphic->GetColor().WithAlpha(alpha) : color;
    return StartTween(time).Add(Tweened::Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end));
}

void ImageFillAmountTransition::Describe(Type<ImageFillAmountTransition>& type) {
    type.Base<AbstractTransition>().Field("fillAmount", &ImageFillAmountTransition::fillAmount);
}

Tween& ImageFillAmountTransition::CreateTween() {
    return StartTween(time).Add(
        Tweened::Property(GetComponent<Image>(), &Image::FillAmount, &Image::SetFillAmount, fillAmount));
}

void AbstractAnimatorTransition::Describe(Type<AbstractAnimatorTransition>& type) {
    type.Base<AbstractTransition>()
        .Field("target", &AbstractAnimatorTransition::target)
        .Field("parameterName", &AbstractAnimatorTransition::parameterName);
}

void AbstractAnimatorTransition::Awake() {
    // The base must run too: it looks up the collider that is switched off during a motion.
    AbstractTransition::Awake();
    // Hashed once, so a name changed after Awake has no effect on the parameter used.
    parameterHash = Engine::NameHash(parameterName);
}

// Only the start notice is wrapped. The completion passes through, so it depends on the tween's
// time and not on the animator.
void AbstractAnimatorTransition::TweenInInternal(float delay, Notice onStart, Notice onComplete) {
    AbstractTransition::TweenInInternal(delay, WithAction(std::move(onStart)), std::move(onComplete));
}

void AbstractAnimatorTransition::TweenOutInternal(float delay, Notice onStart, Notice onComplete) {
    AbstractTransition::TweenOutInternal(delay, WithAction(std::move(onStart)), std::move(onComplete));
}

// Looked up at each call, so an animator added or set later is still found. The result is null
// when neither exists.
Engine::Handle<Engine::Animator> AbstractAnimatorTransition::Target() const {
    return target ? target : GetComponent<Engine::Animator>();
}

// The action does not learn the direction: showing and hiding both perform the same one. It runs
// before the caller's notice, which therefore finds the animator already told.
AbstractTransition::Notice AbstractAnimatorTransition::WithAction(Notice onStart) {
    return Engine::Bind(this, [this, onStart] {
        PerformAction();
        onStart(*this);
    });
}

void TriggerAnimatorTransition::PerformAction() {
    // Without an animator nothing is triggered, but the tween still runs and completes.
    if (const auto animator = Target()) animator->SetTrigger(ParameterHash());
}

}  // namespace Kavo::UI::Transition
