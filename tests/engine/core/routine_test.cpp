/*
 * Checks when routines resume and what ends them. A routine runs up to its first wait as soon as
 * it is started, and the application's frames carry it on from there. The helpers write characters
 * around their waits, so the shared trace shows the order of the steps.
 */
#include "engine/core/routine_scheduler.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

Coroutine Mark(std::string* trace, char before, Wait wait, char after) {
    *trace += before;
    co_yield wait;
    *trace += after;
}

Coroutine Fail() {
    co_yield NextFrame();
    throw std::runtime_error("broken step");
}

Coroutine Nest(std::string* trace, Coroutine inner) {
    co_yield std::move(inner);
    *trace += '!';
}

struct Counter : Tracked {
    Coroutine Count(int* count) {
        for (;; ++*count) co_yield NextFrame();
    }
};

class Routines : public testing::Test {
protected:
    Testing::TestApplication app;
    std::string trace;
};

TEST_F(Routines, EachWaitEndsInItsOwnFrame) {
    // At half speed one game second lasts 120 frames of a sixtieth, while one real second still
    // lasts 60.
    Time::SetScale(0.5f);
    auto isLate = [] { return Time::FrameCount() >= 90; };
    StartRoutine(Mark(&trace, '.', NextFrame(), 'n'));
    StartRoutine(Mark(&trace, '.', WaitForEndOfFrame(), 'e'));
    StartRoutine(Mark(&trace, '.', WaitForSeconds(1), 's'));
    StartRoutine(Mark(&trace, '.', WaitForSecondsRealtime(1), 'r'));
    StartRoutine(Mark(&trace, '.', WaitUntil(isLate), 'u'));

    const std::pair<int, const char*> expected[] = {{0, ""},      {1, "ne"},     {59, "ne"},    {60, "ner"},
                                                    {90, "neru"}, {119, "neru"}, {120, "nerus"}};
    for (const auto& [frame, resumed] : expected) {
        app.RunFrames(static_cast<int>(frame - Time::FrameCount()));
        // The first five characters are the dots that the routines wrote as they started.
        EXPECT_EQ(trace.substr(5), resumed) << "frame " << frame;
    }
}

TEST_F(Routines, AWaiterGoesOnAsSoonAsTheOtherEndsOrIsStopped) {
    // The inner routine starts while the argument is evaluated, so 'a' precedes 'w'. Then 'b' and
    // 'x' follow within one frame.
    StartRoutine(Mark(&trace, 'w', StartRoutine(Mark(&trace, 'a', NextFrame(), 'b')), 'x'));
    app.RunFrames();
    EXPECT_EQ(trace, "awbx");

    const RoutineHandle stopped = StartRoutine(Mark(&trace, 'c', NextFrame(), 'd'));
    StartRoutine(Mark(&trace, 'w', stopped, 'x'));
    stopped.Stop();
    app.RunFrames();
    EXPECT_EQ(trace, "awbxcwx");
}

TEST_F(Routines, AnErrorEndsOnlyItsOwnRoutineAndThoseItRunsIn) {
    // The error also ends the Nest around it, so only the second Nest writes its '!'.
    StartRoutine(Nest(&trace, Fail()));
    StartRoutine(Nest(&trace, Mark(&trace, 'a', NextFrame(), 'b')));
    app.RunFrames(3);
    EXPECT_EQ(trace, "ab!");
    EXPECT_TRUE(app.LoggedError("broken step"));
}

TEST_F(Routines, AMethodEndsWithItsObject) {
    int count = 0;
    auto counter = std::make_unique<Counter>();
    // Starting only reaches the first yield, which leaves the count at 0; each frame then adds one
    // until the counter is gone.
    const RoutineHandle routine = StartRoutine(counter->Count(&count));
    app.RunFrames(2);
    counter.reset();
    app.RunFrames(2);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
}  // namespace Engine
