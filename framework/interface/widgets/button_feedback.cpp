/*
 * Plays a sound or a tween in answer to pointer events on a button. The chosen event kind is
 * turned into a member of the object's PointerEventListener, and Awake subscribes to it; a tween
 * also subscribes to the opposite event, which runs it backwards. The colour and scale tweens
 * supply just their target and property, while timing and playback lie in the base tweener.
 */
#include "framework/interface/widgets/button_feedback.hpp"

#include "engine/core/type.hpp"
#include "engine/ui/image.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::UI::Widgets {

using Engine::Handle;

namespace {

using Event = PointerEventListener::VoidDelegate PointerEventListener::*;

struct EventPair {
    Event event = nullptr;
    Event opposite = nullptr;
};

// PointerDown gives onPointerDown and onPointerUp, so a press starts a tween and a release
// reverses it. A null member means that there is nothing to subscribe to, and callers test for it.
EventPair EventsOf(PointerEventKind kind) {
    using Listener = PointerEventListener;
    switch (kind) {
        case PointerEventKind::PointerEnter: return {&Listener::onPointerEnter, &Listener::onPointerExit};
        case PointerEventKind::PointerExit: return {&Listener::onPointerExit, &Listener::onPointerEnter};
        case PointerEventKind::PointerDown: return {&Listener::onPointerDown, &Listener::onPointerUp};
        case PointerEventKind::PointerUp: return {&Listener::onPointerUp, &Listener::onPointerDown};
        case PointerEventKind::PointerClick: return {&Listener::onPointerClick};
    }
    return {};
}

}  // namespace

void ButtonSound::Describe(Engine::Type<ButtonSound>& type) {
    type.Base<CachedComponent>().Field("eventType", &ButtonSound::eventType).Field("sound", &ButtonSound::sound);
}

void ButtonSound::Play(Handle<Engine::SceneObject>) {
    // IsEnabled is asked at each event because the subscription made in Awake outlasts a
    // disabling.
    if (sound && IsEnabled()) Audio::AudioManager::Play(sound);
}

void ButtonSound::Awake() {
    PointerEventListener& listener = *PointerEventListener::Get(GetSceneObject());
    if (const Event event = EventsOf(eventType).event) (listener.*event).Add(this, &ButtonSound::Play);
}

namespace ButtonTweens {

void AbstractButtonTween::Describe(Engine::Type<AbstractButtonTween>& type) {
    type.Base<AbstractButtonTweener>().Field("trigger", &AbstractButtonTween::trigger);
}

void AbstractButtonTween::Awake() {
    // Clears an earlier subscription, so that a repeated Awake does not leave two.
    Unsubscribe();
    PointerEventListener& listener = *PointerEventListener::Get(GetSceneObject());
    const auto [event, opposite] = EventsOf(trigger);
    if (event) (listener.*event).Add(this, &AbstractButtonTween::StartTween);
    if (opposite) (listener.*opposite).Add(this, &AbstractButtonTween::StopTween);
}

void AbstractButtonTween::OnReturnedToPool() {
    AbstractButtonTweener::OnReturnedToPool();
    Unsubscribe();
}

// Works out the events from trigger anew, so trigger must still have the value it had in Awake, or
// the old subscriptions stay.
void AbstractButtonTween::Unsubscribe() {
    PointerEventListener& listener = *PointerEventListener::Get(GetSceneObject());
    const auto [event, opposite] = EventsOf(trigger);
    if (event) (listener.*event).Remove(this, &AbstractButtonTween::StartTween);
    if (opposite) (listener.*opposite).Remove(this, &AbstractButtonTween::StopTween);
}

void TweenButtonColor::Describe(Engine::Type<TweenButtonColor>& type) {
    type.Base<AbstractButtonTween>()
        .Field("color", &TweenButtonColor::color)
        .Field("tweenTarget", &TweenButtonColor::tweenTarget);
}

std::unique_ptr<Engine::TweenProperty> TweenButtonColor::CreateTweenProperty() {
    using Engine::Graphic;
    // GetTween calls this only while it has no tween, so a later change of tweenTarget does not
    // move an existing tween to the new target.
    return Engine::Tweened::Property(GetTweenTarget().As<Graphic>(), &Graphic::GetColor, &Graphic::SetColor, color);
}

Handle<Engine::Component> TweenButtonColor::GetTweenTarget() const {
    if (tweenTarget) return tweenTarget;
    // The fallback may be a graphic other than an Image, which is why the caller converts to
    // Graphic.
    return GetComponent<Engine::Graphic>();
}

void TweenButtonScale::Describe(Engine::Type<TweenButtonScale>& type) {
    type.Base<AbstractButtonTween>()
        .Field("scale", &TweenButtonScale::scale)
        .Field("tweenTarget", &TweenButtonScale::tweenTarget);
}

std::unique_ptr<Engine::TweenProperty> TweenButtonScale::CreateTweenProperty() {
    return Engine::Tweened::Scale(GetTweenTarget().As<Engine::Transform>(), scale);
}

Handle<Engine::Component> TweenButtonScale::GetTweenTarget() const {
    if (tweenTarget) return tweenTarget;
    return GetTransform();
}

}  // namespace ButtonTweens
}  // namespace Kavo::UI::Widgets
