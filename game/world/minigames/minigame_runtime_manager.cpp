/*
 * Keeps the running minigames in one list, in the order they were started, and tells subscribers
 * when one starts or stops. The static methods reach the singleton, look an entry up by settings
 * id or by runtime, and leave the work to Launch and Stop. Those two pause and resume the front
 * entry, while Current reads the back one, so the order of the list matters.
 */
#include "game/world/minigames/minigame_runtime_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "game/world/minigames/minigame_runtime.hpp"

namespace Nestwell::GameLogic::Minigames {
namespace {

// Subscriptions outlast the manager's scene object.
struct MinigameEvents {
    MinigameRuntimeManager::Event started;
    MinigameRuntimeManager::Event stopped;
};

// Returns false so that a bool method can log and leave in one statement; StartMinigame drops the
// result and returns null instead.
bool Refuse(std::string reason) {
    Engine::Log::Error(std::move(reason), MinigameRuntimeManager::Instance().Get());
    return false;
}

}  // namespace

MinigameRuntimeManager::Event& MinigameRuntimeManager::OnMinigameStarted() {
    return Engine::Service<MinigameEvents>().started;
}

MinigameRuntimeManager::Event& MinigameRuntimeManager::OnMinigameStopped() {
    return Engine::Service<MinigameEvents>().stopped;
}

MinigameRuntimeManager::Runtime MinigameRuntimeManager::Current() {
    const std::vector<Behaviour>& running = Instance()->minigameRuntimes;
    // Only the newest entry is looked at. If its handle is empty the result is null, even when
    // older entries remain.
    return !running.empty() && running.back() ? running.back()->Runtime() : nullptr;
}

MinigameRuntimeManager::Runtime MinigameRuntimeManager::TryGetMinigameRuntime(
    Engine::Handle<MinigameSettings> settings) {
    const Behaviour found = settings ? Instance()->Find(*settings) : nullptr;
    return found ? found->Runtime() : nullptr;
}

MinigameRuntimeManager::Runtime MinigameRuntimeManager::StartMinigame(Engine::Handle<MinigameSettings> settings,
                                                                      std::shared_ptr<IMinigameTarget> target) {
    if (!settings) {
        Refuse("The specified minigame is null.");
        return nullptr;
    }
    const Runtime running = TryGetMinigameRuntime(settings);
    return running ? running : Instance()->Launch(settings, std::move(target));
}

bool MinigameRuntimeManager::StopMinigame(Engine::Handle<MinigameSettings> settings) {
    if (!settings) return Refuse("The specified minigame asset is null.");
    const Behaviour found = Instance()->Find(*settings);
    if (!found) return Refuse("The specified minigame asset has no runtime behaviour.");
    Instance()->Stop(found);
    return true;
}

bool MinigameRuntimeManager::StopMinigame(Runtime runtime) {
    const Behaviour found = Instance()->Find(runtime);
    if (!found) return Refuse("The specified minigame runtime has no behaviour.");
    Instance()->Stop(found);
    return true;
}

// At once, so that none takes another step in a world that has been shut down.
void MinigameRuntimeManager::StopAllMinigames() {
    // Newest first, and each entry leaves the list before its object is destroyed, so code that
    // runs during the destruction no longer finds it. The oldest is not enabled again in between,
    // as it would be through Stop.
    for (std::vector<Behaviour>& running = Instance()->minigameRuntimes; !running.empty();) {
        const Behaviour last = running.back();
        running.pop_back();
        if (last) Engine::DestroyImmediate(last->GetSceneObject());
    }
}

MinigameRuntimeManager::Runtime MinigameRuntimeManager::Launch(Engine::Handle<MinigameSettings> settings,
                                                               std::shared_ptr<IMinigameTarget> target) {
    // Read before the new entry is added. For the first minigame this is empty, so it does not
    // pause itself; with A running, starting B gives A here and the list becomes A, B.
    const Behaviour oldest = Oldest();
    const Behaviour behaviour =
        Engine::SceneObject::Create(settings->Name(), GetSceneObject())->AddComponent<MinigameRuntimeBehaviour>();
    // Added before Initialize, so that lookups made while it starts, or by subscribers of the
    // event, can already find it.
    minigameRuntimes.push_back(behaviour);

    const Runtime runtime = behaviour->Initialize(settings, std::move(target));
    OnMinigameStarted()(runtime);
    // One that has already stopped itself would never enable the oldest again.
    if (oldest && Find(runtime)) oldest->SetEnabled(false);
    return runtime;
}

void MinigameRuntimeManager::Stop(Behaviour behaviour) {
    behaviour->SetEnabled(false);
    // Removed before the event, so subscribers that ask for Current no longer get this one. The
    // object is destroyed only after the event, as they are still handed its runtime.
    std::erase(minigameRuntimes, behaviour);
    OnMinigameStopped()(behaviour->Runtime());
    if (behaviour) Engine::Destroy(behaviour->GetSceneObject());
    if (const Behaviour oldest = Oldest()) oldest->SetEnabled(true);
}

MinigameRuntimeManager::Behaviour MinigameRuntimeManager::Find(const MinigameSettings& settings) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(minigameRuntimes, [&](const Behaviour& behaviour) {
        // Compares ids, not handles, because the controller of a runtime is a copy of the
        // settings. An entry is listed before it is initialized, hence the test for a runtime.
        return behaviour && behaviour->Runtime() && behaviour->Runtime()->Controller()->Id() == settings.Id();
    });
}

MinigameRuntimeManager::Behaviour MinigameRuntimeManager::Find(Runtime runtime) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(
        minigameRuntimes, [&](const Behaviour& behaviour) { return behaviour && behaviour->Runtime() == runtime; });
}

}  // namespace Nestwell::GameLogic::Minigames
