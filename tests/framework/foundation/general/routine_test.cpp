/*
 * Checks the life of a coroutine wrapped in a Routine: starting, pausing, killing, running
 * children and waiting. The bodies append letters to a shared trace and the completion handler
 * adds 'E' for an end or 'K' for a kill, so one string shows both what ran and in which order.
 * Nothing moves on between frames by itself; the tests drive the application with RunFrames or
 * RunSeconds and compare the trace afterwards.
 */
#include "framework/foundation/general/routine.hpp"

#include "tests/support/test_application.hpp"

namespace Kavo::General {
namespace {

class Jobs : public testing::Test {
protected:
    // Writes each letter before it waits, so a body of n letters ends one resumption after its
    // last letter. The text is taken by value because the coroutine outlives the call that created
    // it.
    Engine::Coroutine Steps(std::string letters, Engine::Wait between = {}) {
        for (const char letter : letters) {
            trace += letter;
            co_yield between;
        }
    }

    Routine::Pointer Create(Engine::Coroutine body, bool shouldStart = true) {
        return Routine::Create(std::move(body), shouldStart,
                               [&trace = trace](bool killed) { trace += killed ? 'K' : 'E'; });
    }

    Testing::TestApplication app;
    std::string trace;
};

TEST_F(Jobs, RunsOnWhenItsHandleIsDroppedAndPausesBetweenSteps) {
    // Only a weak pointer is kept, which shows that the running job is held elsewhere until it
    // completes. The body runs to its first yield inside Create. After Continue, three frames
    // bring b, c and the end.
    const std::weak_ptr<Routine> job = Create(Steps("abc"));
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(job.lock()->Pause());
    EXPECT_FALSE(job.lock()->Pause());
    app.RunFrames(3);
    EXPECT_EQ(trace, "a");
    job.lock()->Continue();
    app.RunFrames(3);
    EXPECT_EQ(trace, "abcE");
    EXPECT_TRUE(job.expired());
}

TEST_F(Jobs, AKillWaitsOutThePresentWait) {
    const auto job = Create(Steps("ab", Engine::WaitForSeconds(5)));
    // The job stops counting as running before its 5 second wait is over, but the completion is
    // reported when that wait ends, between 4.9 and 5.1 seconds. The letter b is never written.
    job->KillRoutine(1);
    app.RunSeconds(4.9f);
    EXPECT_FALSE(job->IsRunning());
    EXPECT_EQ(trace, "a");
    app.RunSeconds(0.2f);
    EXPECT_EQ(trace, "aK");
}

TEST_F(Jobs, ChildrenRunLastFirstAndOutliveAKill) {
    const auto job = Create(Steps("p"), false);
    job->CreateAndAddChildRoutine(Steps("a"));
    const auto removed = job->CreateAndAddChildRoutine(Steps("x"));
    // This child comes from Create and so reports its own 'E'; the others have no handler and
    // leave letters only.
    job->AddChildRoutine(Create(Steps("bb"), false));
    job->AddChildRoutine(removed);
    // One removal is enough although x was added twice: no x appears in the trace.
    job->RemoveChildRoutine(removed);
    job->Start();
    app.RunFrames();
    // Added while "bb" is under way, n waits for that child to finish and then goes before the
    // older a. The kill lets the waiting children run too, and the parent's K comes after them.
    job->CreateAndAddChildRoutine(Steps("n"));
    job->KillRoutine();
    app.RunFrames(5);
    EXPECT_EQ(trace, "pbbEnaK");
}

TEST_F(Jobs, AnEndedJobCompletesAgainWhenRestarted) {
    // An empty body ends within Create, which gives the first E; Start on the ended job gives the
    // second.
    Create(Steps(""))->Start();
    EXPECT_EQ(trace, "EE");
}

struct Watcher : Engine::Tracked {
    Engine::Coroutine Watch(int* looks) {
        // Counts how often it is asked and stays false, so the wait can't end by its condition.
        auto hasSeen = [looks] { return ++*looks < 0; };
        co_yield Engine::WaitUntil(hasSeen);
    }
};

TEST_F(Jobs, AConditionIsNotAskedOnceTheBodysObjectIsGone) {
    int looks = 0;
    auto watcher = std::make_unique<Watcher>();
    Create(watcher->Watch(&looks));
    app.RunFrames(2);
    watcher.reset();
    app.RunFrames(2);
    // Four frames ran but the condition was asked twice, both before the reset. The orphaned body
    // then counts as ended, not killed.
    EXPECT_EQ(looks, 2);
    EXPECT_EQ(trace, "E");
}

TEST_F(Jobs, WaitsCallBackWhenTheyAreDue) {
    const auto mark = [this](char letter) { return [&trace = trace, letter] { trace += letter; }; };
    bool flag = true;
    // A negative count is due at once. The 3-frame wait and the condition both come due in the
    // third frame and call back in the order they were created. The killed wait never calls back.
    Routine::WaitFrames(-3, mark('0'));
    Routine::WaitFrames(3, mark('3'));
    Routine::WaitUntilWhile([&flag] { return flag; }, mark('u'));
    Routine::WaitForSeconds(0.01f, mark('k'))->KillRoutine();
    app.RunFrames(2);
    EXPECT_EQ(trace, "0");
    flag = false;
    app.RunFrames();
    EXPECT_EQ(trace, "03u");
}

}  // namespace
}  // namespace Kavo::General
