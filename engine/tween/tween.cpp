/*
 * Runs tweens from their start to their removal. A scheduler service owns them, advances each in
 * the phase of its update mode and destroys finished ones at the end of the frame. A tween's state
 * centres on a position counted in iterations: updates move it, jumps set it, and both then apply
 * the eased progress to the properties. Handlers are called during the update and may stop or move
 * the tween, so the code checks after a notice whether its run still stands.
 */
#include "engine/tween/tween.hpp"

#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace Engine {

// Kill leaves the tween in this list, and Sweep alone takes it out, so references to it and loops
// over the list stay valid until the end of the frame.
class TweenScheduler : public Tracked {
public:
    TweenScheduler() {
        Application& application = Application::Current();
        // The last argument is handed to Advance, which is how two modes can share the Tweens
        // phase.
        application.On(Phase::FixedUpdate).Add(this, &TweenScheduler::Advance, UpdateMode::FixedUpdate);
        application.On(Phase::Tweens).Add(this, &TweenScheduler::Advance, UpdateMode::Update);
        application.On(Phase::Tweens).Add(this, &TweenScheduler::Advance, UpdateMode::Unscaled);
        application.On(Phase::LateUpdate).Add(this, &TweenScheduler::Advance, UpdateMode::LateUpdate);
        application.On(Phase::EndOfFrame).Add(this, &TweenScheduler::Sweep);
    }

    Tween& Add(std::unique_ptr<Tween> tween) { return *tweens.emplace_back(std::move(tween)); }

    void KillAll(Handle<const Tracked> target) {
        for (const auto& tween : tweens) {
            if (tween->target == target) tween->Kill();
        }
    }

private:
    // A tween started without a target is not ended by this; one whose target was set and has gone
    // is.
    static bool IsOver(const Tween& tween) { return !tween.IsAlive() || (tween.target.IsSet() && !tween.target); }

    void Advance(UpdateMode mode) {
        const float seconds = mode == UpdateMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Tweens that a handler starts wait for the next pass.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the tween and not to its slot, because a handler that starts a tween can
            // make the vector reallocate.
            Tween& tween = *tweens[i];
            if (!tween.isPlaying || tween.config.updateMode != mode || IsOver(tween)) continue;
            // Killed on failure, so that the next pass does not run into the same failure again.
            if (!Guarded(nullptr, [&] { tween.Advance(seconds); })) tween.Kill();
        }
    }

    void Sweep() {
        // What a handler has captured may start or kill tweens as it dies, so the list must be whole by then.
        std::vector<std::unique_ptr<Tween>> over;
        for (auto& tween : tweens) {
            if (IsOver(*tween)) over.push_back(std::move(tween));
        }
        // The slots moved from are null and go here; the tweens themselves die when `over` leaves
        // scope.
        std::erase(tweens, nullptr);
    }

    std::vector<std::unique_ptr<Tween>> tweens;
};

// A negative duration, or one that is not a number, becomes 0.
Tween::Tween(Handle<const Tracked> target, float duration, TweenConfig config)
    : target(target), duration(duration > 0 ? duration : 0), config(config), isPlaying(!config.paused) {}

Tween& Tween::Start(Handle<const Tracked> target, float duration, TweenConfig config) {
    // The constructor is private, so std::make_unique could not call it.
    return Service<TweenScheduler>().Add(std::unique_ptr<Tween>(new Tween(target, duration, config)));
}

void Tween::KillAll(Handle<const Tracked> target) {
    auto* scheduler = Application::Current().FindService<TweenScheduler>();
    // An unset target is turned away, as it would otherwise be compared with the equally unset
    // targets of free-standing tweens.
    if (scheduler && target.IsSet()) scheduler->KillAll(target);
}

Tween& Tween::Add(std::unique_ptr<TweenProperty> property) {
    properties.push_back(std::move(property));
    // In from-mode the given value shows at once, even while the delay runs or the tween is
    // paused.
    if (config.from) Apply();
    return *this;
}

void Tween::Prepare() {
    for (const auto& property : properties) property->Prepare(config.from);
    // Keeps the next Apply from reading the start values a second time.
    preparedCount = properties.size();
}

void Tween::Rebase() {
    Prepare();
    Apply();
}

Tween& Tween::OnIterationStart(Callback<> handler) {
    onIterationStart = std::move(handler);
    return *this;
}

Tween& Tween::OnIterationEnd(Callback<> handler) {
    onIterationEnd = std::move(handler);
    return *this;
}

Tween& Tween::OnComplete(Callback<> handler) {
    onComplete = std::move(handler);
    return *this;
}

void Tween::PlayForward() {
    isReversed = false;
    Play();
}

void Tween::PlayBackward() {
    isReversed = true;
    Play();
}

void Tween::Restart(Delay delay) {
    PlayForward();
    Jump(0, delay);
}

// With a duration of 0 any positive time divides to infinity, which Jump cuts to the end. Testing
// for positive seconds first avoids 0 / 0.
void Tween::GoTo(float seconds, Delay delay) { Jump(seconds > 0 ? seconds / double{duration} : 0, delay); }

void Tween::GoToFraction(float fraction, Delay delay) {
    Jump(fraction > 0 ? double{fraction} * Iterations() : 0, delay);
}

void Tween::Jump(double to, Delay delay) {
    position = std::min(to, EndPosition());
    isWaiting = delay == Delay::Honor;
    waited = 0;
    // Makes the start notice due again, and tells an Advance that is waiting on a handler that its
    // run was moved.
    hasStarted = false;
    Apply();
}

// The bound for an endless tween keeps its iteration number within int for Progress.
double Tween::EndPosition() const { return IsEndless() ? std::numeric_limits<int>::max() : Iterations(); }

// The one that the next movement belongs to.
double Tween::IterationAhead() const { return isReversed ? std::ceil(position) - 1 : std::floor(position); }

// A whole position belongs to the iteration it ends: 1 is t = 1 of iteration 0, not t = 0 of the
// next. In PingPong, position 1.25 is iteration 1 with t = 0.25, turned into 0.75.
float Tween::Progress() const {
    const int iteration = std::max(0, Math::CeilToInt(position) - 1);
    auto t = static_cast<float>(position - iteration);
    if (config.loopType == LoopType::PingPong && iteration % 2 == 1) t = 1 - t;
    return config.ease == Ease::Curve && !curve.keys.empty() ? curve.Evaluate(t) : Evaluate(config.ease, t);
}

// Properties added since the last call read their start values first, before any property writes.
void Tween::Apply() {
    while (preparedCount < properties.size()) properties[preparedCount++]->Prepare(config.from);
    const float progress = Progress();
    for (const auto& property : properties) property->Apply(progress);
}

void Tween::Advance(float seconds) {
    if (isWaiting) {
        waited += seconds;
        if (waited < config.delay) return;
        // Only the time past the delay moves the tween: with a delay of 0.25, 0.2 waited and a
        // step of 0.1, about 0.05 is left. The minimum matters when SetDelay has shortened the
        // delay meanwhile.
        seconds = std::min(seconds, waited - config.delay);
        isWaiting = false;
    }
    // The flag is set before the handler runs, because Notify reads it to detect a jump.
    if (!std::exchange(hasStarted, true) && !Notify(onIterationStart)) return;

    // Remembered before the move to detect a crossing. A step across several iterations sends one
    // end and one start notice.
    const double iteration = IterationAhead();
    Move(seconds);
    // Exact comparison works because Move clamps to the ends and snaps to whole positions.
    if (position == (isReversed ? 0 : EndPosition())) {
        Complete();
    } else if (IterationAhead() != iteration && Notify(onIterationEnd)) {
        Notify(onIterationStart);
    }
}

void Tween::Move(float seconds) {
    // Without a duration, one step covers all iterations.
    const double step = duration > 0 ? seconds / double{duration} : Iterations();
    position = Math::Clamp(isReversed ? position - step : position + step, 0, EndPosition());
    // Ten steps of 0.1f make a second, whichever way they round.
    if (const double whole = Math::Round(position); std::abs(position - whole) < step / 1000) position = whole;
    Apply();
}

void Tween::Complete() {
    if (!Notify(onIterationEnd)) return;
    // Cleared before the last notice, so that a handler which plays the tween again can be told
    // apart and saves it from the Kill below.
    isPlaying = false;
    hasStarted = false;
    Notify(onComplete);
    if (!isPlaying && !config.keep) Kill();
}

// Takes a copy, which the handler cannot replace. False when the run at hand was stopped or moved.
bool Tween::Notify(Callback<> handler) {
    if (IsAlive()) Guarded(target.As<const Object>().Get(), handler);
    // Kill, Pause and a jump each turn one of these false.
    return IsAlive() && isPlaying && hasStarted;
}

}  // namespace Engine
