#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/math/curve.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_property.hpp"

namespace Engine {

// When a tween advances. All but Unscaled go by scaled time.
enum class UpdateMode { Update, LateUpdate, FixedUpdate, Unscaled };

enum class LoopType { Restart, PingPong };

struct TweenConfig {
    static constexpr int Endless = -1;

    float delay = 0;
    Ease ease = Ease::Linear;
    UpdateMode updateMode = UpdateMode::Update;
    int iterations = 1;
    LoopType loopType = LoopType::Restart;
    // Runs from the given values to the present ones.
    bool from = false;
    // Stays after it has completed, to be played again.
    bool keep = false;
    bool paused = false;
};

// Moves properties over time, on active and inactive objects alike. The engine owns it; keep a Handle<Tween>.
//
//     Tween::Start(group, 0.5f, {.ease = Ease::QuadOut})
//         .Add(Tweened::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1))
//         .OnComplete(Bind(this, &Dialog::HandleFadedIn));
//
// Notices come only from the update, so a tween that has nowhere to go completes at the next one.
// A handler may do anything to its tween, and may replace itself.
class Tween final : public Tracked {
public:
    enum class Delay { Skip, Honor };

    // The tween is killed when its target is gone. An empty target is none.
    static Tween& Start(Handle<const Tracked> target, float duration, TweenConfig config = {});
    static void KillAll(Handle<const Tracked> target);

    Tween(const Tween&) = delete;

    // A property reads its start value when the tween first moves or jumps; in from-mode, here.
    Tween& Add(std::unique_ptr<TweenProperty> property);
    // Takes the present values as the start values.
    void Prepare();
    // The same, and shows at once the point reached from them: for a start that has been moved meanwhile.
    void Rebase();

    // Each replaces the previous handler. An iteration also starts when play goes on after a jump.
    Tween& OnIterationStart(Callback<> handler);
    Tween& OnIterationEnd(Callback<> handler);
    Tween& OnComplete(Callback<> handler);

    void Play() { isPlaying = true; }
    void PlayForward();
    void PlayBackward();
    void Pause() { isPlaying = false; }
    // Plays forward from the start.
    void Restart(Delay delay = Delay::Honor);
    // Stops for good, where it is and without a notice.
    void Kill() { Expire(); }

    // A jump shows at once, also while paused. An honoured delay is waited for again, in either direction.
    void GoTo(float seconds, Delay delay = Delay::Skip);
    // 0 is the start and 1 the end. Unlike seconds, this tells the two apart in a tween of duration 0.
    void GoToFraction(float fraction, Delay delay = Delay::Skip);

    bool IsPlaying() const { return isPlaying; }
    bool IsReversed() const { return isReversed; }
    void SetReversed(bool value) { isReversed = value; }
    void SetEase(Ease value) { config.ease = value; }
    void SetEaseCurve(AnimationCurve value) { curve = std::move(value); }
    // Also applies to the run at hand unless that is past its delay.
    void SetDelay(float seconds) { config.delay = seconds; }

    // It leaves out the delay. An endless tween counts as one iteration long.
    float Fraction() const { return static_cast<float>(position / Iterations()); }

private:
    friend class TweenScheduler;

    Tween(Handle<const Tracked> target, float duration, TweenConfig config);

    bool IsEndless() const { return config.iterations < 0; }
    int Iterations() const { return std::max(config.iterations, 1); }
    double EndPosition() const;
    double IterationAhead() const;
    float Progress() const;
    void Jump(double to, Delay delay);
    void Apply();
    void Advance(float seconds);
    void Move(float seconds);
    void Complete();
    bool Notify(Callback<> handler);

    Handle<const Tracked> target;
    float duration;
    TweenConfig config;
    AnimationCurve curve;
    std::vector<std::unique_ptr<TweenProperty>> properties;
    Callback<> onIterationStart;
    Callback<> onIterationEnd;
    Callback<> onComplete;

    double position = 0;  // in iterations
    float waited = 0;
    std::size_t preparedCount = 0;
    bool isWaiting = true;
    bool isPlaying;
    bool isReversed = false;
    bool hasStarted = false;
};

}  // namespace Engine
