/*
 * Runs scene loads one at a time as a coroutine, with the state in a single Loader service that
 * the query functions read. LoadScene claims the loader and starts the coroutine, which announces
 * the start, prepares the object pool, waits for the engine's operation, announces the end and
 * frees the loader.
 */
#include "framework/foundation/utilities/scene_utility.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Utilities::SceneUtility {
namespace {

struct Loader {
    Engine::Multicast<const std::string&> started;
    Engine::Multicast<const std::string&> finished;
    std::shared_ptr<Engine::SceneOperation> operation;
    bool isLoading = false;
};

// A failing listener must not leave the loader busy for good.
void Announce(const Engine::Multicast<const std::string&>& listeners, const std::string& sceneName) {
    Engine::Guarded(nullptr, [&] { listeners(sceneName); });
}

Engine::Coroutine Load(std::string sceneName, Engine::LoadSceneMode mode,
                       Engine::Callback<void(const std::string&)> onCompleted) {
    Loader& loader = Engine::Service<Loader>();
    // `isLoading` is already true here but `operation` is still null, so start listeners read a
    // progress of 0.
    Announce(loader.started, sceneName);
    Pooling::SceneObjectPool::PreSceneLoad();
    loader.operation = Engine::Service<Engine::Scenes>().LoadAsync(sceneName, mode);
    while (!loader.operation->isDone) co_yield Engine::NextFrame();

    Announce(loader.finished, sceneName);
    // Cleared after the finish listeners, so a LoadScene from one of them is skipped, but before
    // `onCompleted`, which may start the next load. That callback is not guarded, and a failure in
    // it finds the loader already free.
    loader.isLoading = false;
    loader.operation = nullptr;
    onCompleted(sceneName);
}

}  // namespace

void LoadScene(std::string sceneName, Engine::Callback<void(const std::string&)> onCompleted, int, bool additive) {
    // The exchange tests and claims the flag in one step.
    if (std::exchange(Engine::Service<Loader>().isLoading, true))
        return Engine::Log::Warning("Tried to load two scenes simultaneously. Second loading skipped.");
    const auto mode = additive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single;
    General::Routine::Create(Load(std::move(sceneName), mode, std::move(onCompleted)));
}

bool IsCurrentlyLoading() { return Engine::Service<Loader>().isLoading; }

std::shared_ptr<Engine::SceneOperation> LoadOperation() { return Engine::Service<Loader>().operation; }

float LoadingProgress() { return LoadOperation() ? LoadOperation()->progress : 0; }

Engine::Multicast<const std::string&>& OnStartLoadLevel() { return Engine::Service<Loader>().started; }

Engine::Multicast<const std::string&>& OnFinishedLoadLevel() { return Engine::Service<Loader>().finished; }

}  // namespace Kavo::Utilities::SceneUtility
