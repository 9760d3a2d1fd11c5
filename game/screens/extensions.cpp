/*
 * Switches the pointer listeners of windows on and off, formats whole numbers for a culture and
 * plays short tweens on transforms. Wobbles, shakes and swells record their running tween in the
 * tables of one shared Punches service, keyed by transform, so that a new one can first rewind and
 * end the last of its kind. ShakeNo and Hop keep no record and only hand back their tween, which
 * the caller can pass to Settle to end it in its starting pose.
 */
#include "game/screens/extensions.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/extensions/number_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Nestwell::Extensions {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Tween;
using Engine::Vector3;

void IWindowExtension::SetInteractable(const IWindow&, bool interactable,
                                       std::span<const Handle<SceneObject>> buttons) {
    // Null entries are passed over, so a list may hold buttons that a window lacks.
    for (const Handle<SceneObject>& button : buttons) {
        if (button) PointerEventListener::Get(button)->SetInteractable(interactable);
    }
}

void IWindowExtension::SetInteractable(const IWindow&, bool interactable,
                                       std::span<const Handle<PointerEventListener>> listeners) {
    for (const Handle<PointerEventListener>& listener : listeners) {
        if (listener) listener->SetInteractable(interactable);
    }
}

void IWindowExtension::SetInteractable(const IWindow& window, bool interactable) {
    // No listener sits on a null object, so excluding null excludes nothing.
    SetInteractableExcluding(window, interactable, nullptr);
}

void IWindowExtension::SetInteractableExcluding(const IWindow& window, bool interactable,
                                                Handle<SceneObject> excluding) {
    for (const auto& listener : window.Object().GetComponentsInChildren<PointerEventListener>()) {
        // Only listeners on the excluded object itself are spared, not those on its children.
        // Listeners that explain something keep their state whichever way the window is switched.
        if (&listener->GetSceneObject() != excluding.Get() && !listener->Explains()) {
            listener->SetInteractable(interactable);
        }
    }
}

std::string IntExtension::ToCredits(int value, std::optional<std::string_view> culture) {
    // Without a given culture the name is looked up at each call, so nothing stale is kept here
    // when the localizer's answer changes.
    const std::string name = culture ? std::string(*culture) : Kavo::Localization::Localizer::Get("CultureInfo");
    return Kavo::Extensions::IntExtension::IntToStringCulture(value, name);
}

namespace TransformExtension {
namespace {

// The range of the random delay before each punch when the caller names no frequency.
constexpr Kavo::General::MinMaxFloat DefaultFrequency{2, 5};

using PunchTable = std::unordered_map<Handle<Transform>, Handle<Tween>>;
using Punch = std::function<std::unique_ptr<Engine::TweenProperty>()>;

// One table for each kind, so that a wobble and a shake on the same transform do not end each
// other.
struct Punches {
    PunchTable wobbles;
    PunchTable shakes;
    PunchTable swells;
};

void Stop(PunchTable& table, Handle<Transform> transform) {
    // Taking the entry out finds and forgets it in one step. A transform without an entry, or one
    // whose tween is already gone, needs nothing more.
    const auto entry = table.extract(transform);
    if (!entry || !entry.mapped()) return;
    // The rewind must come before the kill, which alone would leave the transform in the middle of
    // its punch.
    entry.mapped()->GoTo(0);
    entry.mapped()->Kill();
}

// A punch ends where it began, so nothing has to be put back between two.
Engine::Coroutine Repeat(PunchTable* table, Handle<Transform> transform, Punch punch, float time,
                         Kavo::General::MinMaxFloat pause) {
    Stop(*table, transform);
    // The transform is looked at again before each punch, so the loop ends by itself once it is
    // gone.
    while (transform) {
        const Handle<Tween> tween =
            Tween::Start(transform, time, {.delay = pause.RandomRange(), .ease = Engine::Ease::Punch}).Add(punch());
        (*table)[transform] = tween;
        // Frame by frame, because a kill takes effect only when a wait is over.
        while (tween) co_yield Engine::NextFrame();
    }
}

// The coroutine keeps the table's address and the callback a reference to it, so the table must
// outlive the job; the callers pass those of the service. The callback rewinds the punch under way
// and drops its entry.
Job StartLoop(PunchTable& table, Handle<Transform> transform, Punch punch, float time, Frequency frequency) {
    return Kavo::General::Routine::Create(
        Repeat(&table, transform, std::move(punch), time, frequency.value_or(DefaultFrequency)), true,
        [&table, transform] { Stop(table, transform); });
}

}  // namespace

Job WobbleLoop(Handle<Transform> transform, Vector3 strength, float time, Frequency frequency) {
    // A function rather than a finished property, because each repeat hands its tween a new one to
    // own. It captures by copy, as it is called long after this method returns.
    const auto wobble = [=] { return Engine::Tweened::Scale(transform, strength, {.relative = true}); };
    return StartLoop(Engine::Service<Punches>().wobbles, transform, wobble, time, frequency);
}

Job ShakeLoop(Handle<Transform> transform, Vector3 strength, float time, Engine::ShakeType type, Frequency frequency) {
    const auto shake = [=] { return Engine::Tweened::Shake(transform, strength, type); };
    return StartLoop(Engine::Service<Punches>().shakes, transform, shake, time, frequency);
}

void StopWobbleLoop(Handle<Transform> transform) { Stop(Engine::Service<Punches>().wobbles, transform); }

void StopShakeLoop(Handle<Transform> transform) { Stop(Engine::Service<Punches>().shakes, transform); }

// Swings from side to side and tilts with each swing, as a head says no, each swing smaller than the one before. The
// swing is what a round button shows, which a turn alone leaves looking the same.
Handle<Tween> ShakeNo(Handle<Transform> transform, float swingLength) {
    constexpr float ShakeTime = 0.6f;
    constexpr float Swings = 3;
    constexpr float SwingDegrees = 12;
    // The pose at the time of the call is taken as the resting one, so an earlier shake has to be
    // settled first, or its offset would become part of the rest.
    const Vector3 place = transform->LocalPosition();
    const Vector3 angles = transform->LocalEulerAngles();
    const auto swing = [transform, place, angles, swingLength](float progress) {
        // Three full sine waves under an amplitude that falls from 1 to 0. At progress 1/12 the
        // sine is 1 and the side 11/12, so a swing length of 30 gives 27.5 aside and a tilt of 11
        // degrees. At progress 1 the side is 0, which ends the shake on the resting pose.
        const float side = std::sin(progress * Swings * 2 * std::numbers::pi_v<float>) * (1 - progress);
        transform->SetLocalPosition(place + Vector3(side * swingLength, 0, 0));
        transform->SetLocalEulerAngles(angles + Vector3(0, 0, -side * SwingDegrees));
    };
    const auto atRest = [] { return 0.0f; };
    return Tween::Start(transform, ShakeTime, {.updateMode = Engine::UpdateMode::Unscaled})
        .Add(Engine::Tweened::Value<float>(Engine::Bind(transform, atRest), Engine::Bind(transform, swing), 1));
}

// Two hops, each quick up and hanging a moment at the top, so that a still frame shows the object off its place.
Handle<Tween> Hop(Handle<Transform> transform, Vector3 direction) {
    constexpr float RiseTime = 0.16f;
    constexpr float HopLength = 60;
    constexpr int Hops = 2;
    // Each way counts as one iteration, so two hops take four of 0.16, or 0.64 in all, and the
    // even number brings the object back down. The length of `direction` scales the hop: a unit
    // vector moves it by 60, one of length 2 by 120.
    return Tween::Start(transform, RiseTime,
                        {.ease = Engine::Ease::QuadOut,
                         .updateMode = Engine::UpdateMode::Unscaled,
                         .iterations = 2 * Hops,
                         .loopType = Engine::LoopType::PingPong})
        .Add(Engine::Tweened::Position(transform, direction * HopLength, {.relative = true, .local = true}));
}

// A swell begun during another starts from where the other began, so that neither leaves its transform grown.
Handle<Tween> Swell(Handle<Transform> transform) {
    constexpr float GrowTime = 0.25f;
    constexpr float Growth = 1.2f;
    // This has to come before the scale is read. Otherwise a swell caught at 1.1 would take that
    // for its rest, grow to 1.32 and return to 1.1.
    Stop(Engine::Service<Punches>().swells, transform);
    const Vector3 rest = transform->LocalScale();
    const Handle<Tween> swell = Tween::Start(transform, GrowTime,
                                             {.ease = Engine::Ease::QuadOut,
                                              .updateMode = Engine::UpdateMode::Unscaled,
                                              .iterations = 2,
                                              .loopType = Engine::LoopType::PingPong})
                                    .Add(Engine::Tweened::Scale(transform, rest * Growth));
    // The entry stays after the swell has ended; the next Stop for this transform clears it.
    Engine::Service<Punches>().swells[transform] = swell;
    return swell;
}

// The tween goes back to its start before it is killed, so the transform keeps its starting pose.
// An empty handle is left alone.
void Settle(Handle<Tween>& punch) {
    if (!punch) return;
    punch->GoTo(0);
    punch->Kill();
}

}  // namespace TransformExtension
}  // namespace Nestwell::Extensions
