/*
 * Turns the frame's touches, or the left mouse button posing as a finger, into taps, swipes, pans
 * and pinches. One GestureTracker holds weak references to the recognizers and, once InputState
 * has advanced, passes them the same touches. Taps and swipes follow one finger through a Stroke;
 * pans and pinches gather movement in fields of their own. Recognizers reset themselves when a
 * gesture ends or fails, and a tap or swipe then needs a new touch to start again.
 */
#include "engine/input/gestures.hpp"

#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/screen.hpp"

namespace Engine {
namespace {

constexpr float PointsPerInch = 160;

// At 320 dots per inch 10 pixels are 5 points. Below 160, or when the density is unknown and reads
// 0, the divisor stays 1.
Vector2 ToPoints(Vector2 pixels) { return pixels / std::max(1.0f, Screen::Dpi() / PointsPerInch); }

bool IsDown(const Touch& touch) { return !touch.IsLifted(); }

SwipeDirections MainDirection(Vector2 travel) {
    // An exact diagonal counts as horizontal.
    if (std::abs(travel.x) >= std::abs(travel.y)) return travel.x < 0 ? SwipeDirections::Left : SwipeDirections::Right;
    return travel.y < 0 ? SwipeDirections::Down : SwipeDirections::Up;
}

}  // namespace

class GestureTracker : public Tracked {
public:
    GestureTracker() {
        // Its constructor registers Advance for the same phase, so it is asked for before Update
        // is registered.
        Service<InputState>();  // It must advance first.
        Application::Current().On(Phase::Input).Add(this, &GestureTracker::Update);
    }

    void Add(const std::shared_ptr<GestureRecognizer>& recognizer) {
        // Adding a recognizer twice must not reset a gesture it is following.
        if (Contains(*recognizer)) return;
        recognizer->Reset();
        recognizers.push_back(recognizer);
    }

    void Remove(const GestureRecognizer& recognizer) {
        // Also sweeps out entries whose recognizer has been destroyed.
        std::erase_if(recognizers,
                      [&](const auto& held) { return held.expired() || held.lock().get() == &recognizer; });
    }

    bool Contains(const GestureRecognizer& recognizer) const {
        return std::ranges::any_of(recognizers, [&](const auto& held) { return held.lock().get() == &recognizer; });
    }

    void SetEnabled(bool enabled) {
        // A real change in either direction resets the recognizers, so no gesture carries on
        // across the pause.
        if (std::exchange(isEnabled, enabled) == enabled) return;
        for (const auto& held : recognizers) {
            if (const auto recognizer = held.lock()) recognizer->Reset();
        }
    }

private:
    void Update() {
        if (!isEnabled) return;
        std::vector<Touch> touches = Input::Touches();
        if (const std::optional<Touch> mouse = Input::MouseAsTouch(0); mouse && touches.empty()) touches = {*mouse};
        if (touches.empty()) return;
        // Handlers may add or remove recognizers, so the loop runs over a copy. Contains then
        // skips one that an earlier handler removed, and the locked pointer keeps the current one
        // alive during Track.
        for (const auto& held : std::vector(recognizers)) {
            const std::shared_ptr<GestureRecognizer> recognizer = held.lock();
            if (recognizer && Contains(*recognizer)) Guarded(nullptr, [&] { recognizer->Track(touches); });
        }
    }

    std::vector<std::weak_ptr<GestureRecognizer>> recognizers;
    bool isEnabled = true;
};

void Gestures::Add(const std::shared_ptr<GestureRecognizer>& recognizer) { Service<GestureTracker>().Add(recognizer); }
void Gestures::Remove(const GestureRecognizer& recognizer) { Service<GestureTracker>().Remove(recognizer); }
void Gestures::SetEnabled(bool enabled) { Service<GestureTracker>().SetEnabled(enabled); }
bool Gestures::Contains(const GestureRecognizer& recognizer) { return Service<GestureTracker>().Contains(recognizer); }

// Once broken off or reset, a stroke stays inactive until the first touch is in its Began phase
// again, even if the finger is still moving.
bool Stroke::Follow(std::span<const Touch> touches) {
    const Touch& touch = touches[0];
    if (touch.phase == TouchPhase::Began) {
        *this = {.isActive = true, .start = touch.position};
    } else {
        duration += Time::UnscaledDeltaTime();
    }
    if (touches.size() > 1 || touch.phase == TouchPhase::Canceled) isActive = false;
    travel = ToPoints(touch.position - start);
    return isActive;
}

void TapRecognizer::Track(std::span<const Touch> touches) {
    if (!stroke.Follow(touches)) return;
    if (stroke.duration > maxDuration || Magnitude(stroke.travel) > maxMovement) return Reset();
    if (IsDown(touches[0])) return;
    // The stroke is cleared before the handlers run, so they find the recognizer ready for the
    // next tap.
    Reset();
    onRecognized();
}

void SwipeRecognizer::Track(std::span<const Touch> touches) {
    if (!stroke.Follow(touches)) return;
    const Vector2 size = glm::abs(stroke.travel);
    const float along = std::max(size.x, size.y);
    const float across = std::min(size.x, size.y);
    // The test for 0 guards the division below when minimumDistance is 0.
    if (along == 0 || along < minimumDistance) return;

    // A quick finger is far past the minimum when it is first seen there.
    const bool isStraight = across * minimumDistance / along <= allowedVariance;
    const bool counts =
        isStraight && stroke.duration <= maxDuration && HasAny(directions, MainDirection(stroke.travel));
    // The stroke is judged once, on reaching the distance; a crooked or slow one is dropped too.
    Reset();
    if (counts) onRecognized();
}

void PanRecognizer::Track(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // Adds the fingers' average movement, so two fingers moving 10 pixels together pan by 10.
        // A Began touch is left out, as its delta can hold mouse movement from before the press.
        if (touch.phase != TouchPhase::Began) pending += touch.deltaPosition / static_cast<float>(touches.size());
    }
    panning = panning || Magnitude(ToPoints(pending)) >= minimumDistance;
    if (panning && pending != Vector2()) {
        // The first report includes the movement gathered on the way to the threshold.
        deltaTranslation = std::exchange(pending, {});
        onRecognized();
    }
    if (std::ranges::any_of(touches, IsDown)) return;
    // Reset clears the flag and the delta, so handlers of onComplete read a DeltaTranslation of
    // zero.
    const bool ends = panning;
    Reset();
    if (ends) onComplete();
}

void PanRecognizer::Reset() {
    panning = false;
    pending = deltaTranslation = {};
}

void PinchRecognizer::Track(std::span<const Touch> touches) {
    if (touches.size() < 2 || !IsDown(touches[0]) || !IsDown(touches[1])) {
        const bool ends = pinching;
        Reset();
        if (ends) onComplete();
        return;
    }
    const float distance = Distance(touches[0].position, touches[1].position);
    // 0 means that no distance has been taken yet. The first frame sets both and returns at the
    // next line, which also keeps fingers on one spot from causing a division by 0.
    if (firstDistance == 0) firstDistance = lastDistance = distance;
    if (distance == lastDistance) return;
    // Shares of the first distance add up: from 200 to 250 to 300 pixels gives 0.25 twice.
    deltaScale = (distance - lastDistance) / firstDistance;
    lastDistance = distance;
    pinching = true;
    onRecognized();
}

void PinchRecognizer::Reset() {
    pinching = false;
    firstDistance = lastDistance = deltaScale = 0;
}

}  // namespace Engine
