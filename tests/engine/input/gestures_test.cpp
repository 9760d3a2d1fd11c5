/*
 * Feeds made-up touches to the gesture recognizers and counts what they report. Listen registers a
 * recognizer whose events raise the fixture's two counters, and the input helpers then post finger
 * or pointer movements and step the frames. The recognizers judge a gesture by its distance,
 * duration and direction, and distances depend on the density of the screen.
 */
#include "engine/input/gestures.hpp"

#include "engine/input/screen.hpp"
#include "tests/support/test_application.hpp"
#include "tests/support/test_input.hpp"

namespace Engine {
namespace {

using namespace Testing;
using InputEvents::Finger;
using enum TouchPhase;

// Tracked lets the recognizers' events drop the callbacks bound to this fixture once it is gone.
struct GesturesTest : testing::Test, Tracked {
    template <class Recognizer>
    std::shared_ptr<Recognizer> Listen() {
        auto recognizer = std::make_shared<Recognizer>();
        recognizer->onRecognized.Add(this, [this] { ++recognized; });
        recognizer->onComplete.Add(this, [this] { ++completed; });
        Gestures::Add(recognizer);
        // The caller has to keep this pointer, since registering a recognizer does not keep it
        // alive.
        return recognizer;
    }

    TestApplication app;
    int recognized = 0;
    int completed = 0;
};

TEST_F(GesturesTest, ATapIsShortAndStill) {
    const auto tap = Listen<TapRecognizer>();
    // Ten pixels are too far for a tap at the first density, and the next drag stays still but
    // takes 40 frames.
    Drag({100, 100}, {110, 100});
    Drag({100, 100}, {100, 100}, 40);
    EXPECT_EQ(recognized, 0);
    Drag({100, 100}, {103, 100});
    EXPECT_EQ(recognized, 1);

    // On a denser screen the same ten pixels are a shorter way, so the drag that failed above is
    // now a tap.
    Screen::SetDpi(480);
    Drag({100, 100}, {110, 100});
    EXPECT_EQ(recognized, 2);
}

TEST_F(GesturesTest, ASwipeIsLongQuickStraightAndInAChosenDirection) {
    const auto swipe = Listen<SwipeRecognizer>();
    swipe->directions = SwipeDirections::Horizontal;
    swipe->allowedVariance = 15;
    const struct {
        Vector2 travel;
        int frames;
        // The expected count. The four refused cases are, in order, vertical, too short, too
        // slanted and too slow.
        int count;
    } cases[] = {{{-200, 0}, 10, 1}, {{200, 30}, 1, 1},   {{0, 200}, 10, 0},
                 {{30, 0}, 10, 0},   {{200, 150}, 10, 0}, {{45, 0}, 90, 0}};
    for (const auto& [travel, frames, count] : cases) {
        Drag(Vector2(300), Vector2(300) + travel, frames);
        // Reading the counter also clears it for the next case.
        EXPECT_EQ(std::exchange(recognized, 0), count) << travel.x << ", " << travel.y;
    }
}

TEST_F(GesturesTest, APanReportsAllOfItsWayAndThenCompletes) {
    const auto pan = Listen<PanRecognizer>();
    Vector2 total;
    // The callback is stored in the recognizer itself, so capturing the shared pointer would keep
    // the recognizer alive for good.
    pan->onRecognized.Add(this, [&total, recognizer = pan.get()] { total += recognizer->DeltaTranslation(); });
    Tap({50, 50});
    EXPECT_EQ(completed, 0);
    Drag({100, 100}, {140, 80});
    // The whole drag is reported, including the part covered before the pan was recognised.
    EXPECT_TRUE(Approximately(total, Vector2(40, -20)));
    EXPECT_EQ(completed, 1);
}

TEST_F(GesturesTest, APinchMeasuresAgainstTheFirstDistance) {
    const auto pinch = Listen<PinchRecognizer>();
    PostAndStep({Finger{0, Began, {100, 100}}, Finger{1, Began, {200, 100}}});
    PostAndStep({Finger{1, Moved, {250, 100}}});
    EXPECT_FLOAT_EQ(pinch->DeltaScale(), 0.5f);
    PostAndStep({Finger{0, Moved, {125, 100}}});
    // The fingers start 100 apart and go to 150, then to 125. The change is divided by the first
    // distance, so it is -25 / 100 and not -25 / 150.
    EXPECT_FLOAT_EQ(pinch->DeltaScale(), -0.25f);
    PostAndStep({Finger{0, Ended, {125, 100}}});
    app.RunFrames(2);
    EXPECT_EQ(std::pair(recognized, completed), std::pair(2, 1));
}

TEST_F(GesturesTest, RemovedAndDestroyedRecognizersHearNothing) {
    const auto removed = Listen<TapRecognizer>();
    // The returned pointer is dropped at once, which destroys this recognizer before the press.
    Listen<TapRecognizer>();
    Press({5, 5});
    Gestures::Remove(*removed);
    EXPECT_FALSE(Gestures::Contains(*removed));
    // Added again in the middle of the press, the recognizer has missed its beginning, so the
    // release makes no tap.
    Gestures::Add(removed);
    Release();
    EXPECT_EQ(recognized, 0);
}

}  // namespace
}  // namespace Engine
