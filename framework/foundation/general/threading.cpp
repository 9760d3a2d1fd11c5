/*
 * Carries actions from any thread to the main thread through one locked mailbox. Post puts them in
 * an immediate queue or a delayed list, and Update moves a batch of each into `currentActions` and
 * runs it after the lock is released. The mailbox counts as open while it holds a main thread's
 * id, which OnAwake sets and OnDestroy clears.
 */
#include "framework/foundation/general/threading.hpp"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/log.hpp"

namespace Kavo::General {
namespace {

using Action = Threading::Action;

// All that other threads touch. No action is run or destroyed under the lock, so an action may queue more.
class Mailbox {
public:
    // It is never destroyed, because a thread may still post while the process ends.
    static Mailbox& Get() {
        static Mailbox& mailbox = *new Mailbox;
        return mailbox;
    }

    bool IsOpen() {
        const std::lock_guard lock(mutex);
        return mainThread != std::thread::id();
    }

    // Both drop whatever is waiting.
    void Open() { Reset(std::this_thread::get_id(), Engine::Time::Precise()); }
    void Close() { Reset({}, 0); }

    void Post(Action action, float delay, std::string name) {
        const std::lock_guard lock(mutex);
        // The dropped action is a parameter, so it is destroyed after the lock guard, which is a
        // local.
        if (mainThread == std::thread::id()) return;
        // A named action goes to the delayed list even without a delay, because only there can its
        // name be found again. A negative delay goes there too and is due at the next pass.
        if (std::abs(delay) <= std::numeric_limits<float>::denorm_min() && name.empty())
            return actions.push_back(std::move(action));

        // Other threads count from the time the main thread last stored. If that was 10.0, a delay
        // of 2 falls due at 12.0.
        if (mainThread == std::this_thread::get_id()) now = Engine::Time::Precise();
        const auto pending = name.empty() ? delayed.end() : std::ranges::find(delayed, name, &DelayedQueueItem::name);
        if (pending != delayed.end()) {
            // The earlier action stays and the new one is discarded. Queued at 10 and again at 11
            // with a delay of 2, the first action runs at 13.
            pending->time = now + delay;
        } else {
            delayed.push_back({now + delay, std::move(action), std::move(name)});
        }
    }

    void TakeImmediate(std::vector<Action>& batch) {
        const std::lock_guard lock(mutex);
        // What exceeds the limit stays at the front of the queue, in order, for the next frame.
        for (; !actions.empty() && batch.size() < Threading::MaxActionsPerFrame; actions.pop_front())
            batch.push_back(std::move(actions.front()));
    }

    void TakeDue(std::vector<Action>& batch) {
        const std::lock_guard lock(mutex);
        now = Engine::Time::Precise();
        for (auto item = delayed.rbegin(); item != delayed.rend() && batch.size() < Threading::MaxActionsPerFrame;
             ++item) {
            // A taken item is left with an empty action, which marks it for removal after the
            // loop; erasing here would upset the iteration.
            if (item->time <= now) batch.push_back(std::exchange(item->action, nullptr));
        }
        // The erased items no longer hold an action, so none is destroyed under the lock.
        std::erase_if(delayed, [](const DelayedQueueItem& item) { return !item.action; });
    }

private:
    struct DelayedQueueItem {
        double time;
        Action action;
        std::string name;
    };

    void Reset(std::thread::id owner, double time) {
        // Declared before the lock guard so that they are destroyed after it. The dropped actions
        // thus die with the mutex free, and their destructors may post.
        std::deque<Action> droppedActions;
        std::vector<DelayedQueueItem> droppedDelayed;
        const std::lock_guard lock(mutex);
        actions.swap(droppedActions);
        delayed.swap(droppedDelayed);
        mainThread = owner;
        now = time;
    }

    std::mutex mutex;
    std::thread::id mainThread;
    // The game time as the main thread last saw it.
    double now = 0;
    std::deque<Action> actions;
    std::vector<DelayedQueueItem> delayed;
};

}  // namespace

void Threading::QueueOnMainThread(Action action, float time, std::string name) {
    Mailbox::Get().Post(std::move(action), time, std::move(name));
}

void Threading::RunAsync(Action action) {
    // The dispatcher is created before the thread starts, so that what the thread posts finds an
    // open mailbox.
    if (!Mailbox::Get().IsOpen() && Engine::Application::IsPlaying()) Instance();
    std::thread([action = std::move(action)] {
        try {
            action();
        } catch (const std::exception&) {
            // Nobody is there to be told, and letting it go would end the process.
        }
    }).detach();
}

void Threading::OnAwake() {
    currentActions.reserve(MaxActionsPerFrame);
    ownsMailbox = true;
    Mailbox::Get().Open();
}

void Threading::Update() {
    if (!ownsMailbox) return;
    // Outside play each update reopens the mailbox, which discards whatever was queued.
    if (!Engine::Application::IsPlaying()) return Mailbox::Get().Open();
    Mailbox::Get().TakeImmediate(currentActions);
    RunCurrentActions();
    Mailbox::Get().TakeDue(currentActions);
    RunCurrentActions();
}

void Threading::OnDestroy() {
    if (ownsMailbox) Mailbox::Get().Close();
    AutoCreatedComponentSingleton::OnDestroy();
}

void Threading::RunCurrentActions() {
    for (const Action& action : currentActions) Engine::Guarded(this, action);
    // The batch must be empty before the next take, because its size is what the limit is measured
    // against.
    currentActions.clear();
}

}  // namespace Kavo::General
