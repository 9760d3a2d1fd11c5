/*
 * Tests the queue that carries actions from any thread to the main thread, and the tracker that
 * turns frame time into ticks and day changes. Queued actions append letters to a string, which
 * shows what ran and in which order once the application has run some frames. The dispatcher lives
 * on a scene object and must exist before something is queued. The tracker reads the wall clock,
 * which its test sets by hand.
 */
#include "framework/foundation/general/threading.hpp"

#include <future>

#include "engine/time/wall_clock.hpp"
#include "framework/foundation/general/time_tracker.hpp"
#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::General {
namespace {

class Dispatcher : public testing::Test {
protected:
    void Queue(char letter, float time = 0, std::string name = {}) {
        Threading::QueueOnMainThread([this, letter] { ran += letter; }, time, std::move(name));
    }

    // Declared before app and therefore destroyed after it, since queued actions refer to this
    // string.
    std::string ran;
    Testing::TestApplication app{{RegisterFoundation}};
};

TEST_F(Dispatcher, DropsWhatIsQueuedWhileThereIsNone) {
    // No dispatcher exists yet, so a is lost. b is lost with the scene object that held it, and c
    // reaches the new instance.
    Queue('a');
    Threading::Instance();
    Queue('b');
    Engine::DestroyImmediate(Engine::SceneObject::Find("_Threading"));
    Threading::Instance();
    Queue('c');
    app.RunFrames();
    EXPECT_EQ(ran, "c");
}

TEST_F(Dispatcher, RunsImmediateActionsInOrderAndDelayedOnesInReverse) {
    Threading::Instance();
    // A name puts an action among the delayed ones even at time 0, so x runs after a and b. The
    // delayed list is walked from its end, y before x.
    Queue('x', 0, "named");
    Queue('y', 0.001f);
    Queue('a');
    // The exception is logged and b still runs. c, queued from within a running action, has to
    // wait until the others are through.
    Threading::QueueOnMainThread([&] {
        Queue('c');
        throw std::runtime_error("clumsy action");
    });
    Queue('b');
    app.RunFrames(2);
    EXPECT_EQ(ran, "abyxc");
    EXPECT_TRUE(app.LoggedError("clumsy action"));
}

TEST_F(Dispatcher, QueueingANameAgainPostponesTheFirstAction) {
    Threading::Instance();
    Queue('a', 1, "save");
    app.RunSeconds(0.5f);
    // The second call moves the due time to 1.5 seconds but keeps the first action and drops b. So
    // nothing has run at 1.4 seconds, and a has by 2.4.
    Queue('b', 1, "save");
    app.RunSeconds(0.9f);
    EXPECT_EQ(ran, "");
    app.RunSeconds(1);
    EXPECT_EQ(ran, "a");
}

TEST_F(Dispatcher, SpreadsAFloodFromAnotherThreadOverFrames) {
    // Shared with the worker, so the promise stays alive until set_value has returned there.
    const auto queued = std::make_shared<std::promise<void>>();
    Threading::RunAsync([this, queued] {
        for (int i = 0; i < 4001; ++i) Queue('i'), Queue('d', 0.001f);
        queued->set_value();
    });
    queued->get_future().wait();
    app.RunFrames();
    // One frame runs at most 4000 actions of each kind, immediate and delayed. The 4001st of both
    // is left for the next frame.
    EXPECT_EQ(ran.size(), 8000u);
    app.RunFrames();
    EXPECT_EQ(ran.substr(8000), "id");
}

TEST(TimeTracker, ReportsTheDaysAtTheFirstTickAfterTheDateChanges) {
    Testing::TestApplication app({RegisterFoundation});
    const Engine::DateTime evening(2020, 1, 31, 23, 59, 57);
    Engine::SetWallClock(evening);
    std::string heard;
    TimeTracker tracker(evening, 2);
    tracker.OnTimerInterval.Add([&] { heard += '.'; });
    tracker.OnDayChanged.Add([&](int days) { heard += fmt::to_string(days); });
    tracker.OnTimerFinished.Add([&] { heard += '!'; });

    app.RunSeconds(6.5f);
    // The ticks at 2, 4, 6 and 8 seconds each write a dot. Midnight passes after 3 seconds and is
    // reported at the tick at 4, as 1. The jump lands on 4 February, three days after the 1st, and
    // is reported at the tick at 8. Disposing twice finishes once, and no ticks follow.
    Engine::SetWallClock(evening.AddHours(74));
    app.RunSeconds(2);
    tracker.Dispose();
    tracker.Dispose();
    app.RunSeconds(5);
    EXPECT_EQ(heard, "..1..3!");
}

}  // namespace
}  // namespace Kavo::General
