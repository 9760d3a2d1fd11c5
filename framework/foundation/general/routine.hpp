#pragma once

#include <memory>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/multicast.hpp"
#include "framework/foundation/general/interfaces.hpp"

namespace Kavo::General {

// A job: a routine that can be paused and killed, has children, and outlives the scene it was started in.
// While it runs the scheduler owns it, so callers may drop it at any time.
class Routine final : public IPausable, public std::enable_shared_from_this<Routine> {
public:
    using Pointer = std::shared_ptr<Routine>;
    using Predicate = Engine::Callback<bool()>;

    explicit Routine(Engine::Coroutine body) : body(std::move(body)) {}

    static Pointer Create(Engine::Coroutine body, bool shouldStart = true,
                          Engine::Callback<void(bool)> onComplete = {});

    static Pointer WaitForSeconds(float time, Engine::Callback<> onComplete);
    static Pointer WaitForSecondsRealtime(float time, Engine::Callback<> onComplete);
    static Pointer WaitForEndOfFrame(Engine::Callback<> onComplete);
    static Pointer WaitFrames(int frames, Engine::Callback<> onComplete);
    // A wait whose predicate has lost its owner ends without calling back.
    static Pointer WaitUntil(Predicate predicate, Engine::Callback<> onComplete);
    static Pointer WaitWhile(Predicate predicate, Engine::Callback<> onComplete);
    static Pointer WaitUntilWhile(Predicate predicate, Engine::Callback<> onComplete);

    // Runs the first step at once.
    void Start();
    // Starts it when first stepped, and ends when it has ended with all its children.
    Engine::Coroutine StartAsRoutine();
    bool IsRunning() const { return isRunning; }

    // A pause or a kill takes effect when the present wait is over. A killed job still completes.
    bool IsPaused() const override { return isPaused; }
    bool Pause() override { return !std::exchange(isPaused, true); }
    bool Continue() override { return std::exchange(isPaused, false); }
    void KillRoutine();
    // After real time.
    void KillRoutine(float delay);

    // Children run one by one after the body, the last added first.
    void AddChildRoutine(Pointer child) { children.push_back(std::move(child)); }
    Pointer CreateAndAddChildRoutine(Engine::Coroutine childBody);
    void RemoveChildRoutine(const Pointer& child);

    // Tells whether the job was killed.
    Engine::Multicast<bool> OnJobComplete;

private:
    Engine::RoutineHandle Launch();
    static Engine::Coroutine DoWork(Pointer job);
    static Engine::Coroutine RunToEnd(Pointer job);

    Engine::Coroutine body;
    std::vector<Pointer> children;
    bool isRunning = false;
    bool isPaused = false;
    bool wasKilled = false;
};

}  // namespace Kavo::General
