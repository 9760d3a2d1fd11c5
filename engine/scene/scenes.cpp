/*
 * Keeps the list of loaded scenes and creates, destroys and notifies their objects. Load has a
 * scene built under one holder object and passes it to Activate, which moves the children out as
 * roots and wakes them; LoadAsync takes the same path over several frames. Each root carries a
 * scene number, and DestroyRoots chooses what to destroy by that number.
 */
#include "engine/scene/scenes.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine_scheduler.hpp"

namespace Engine {
namespace {

constexpr float ReadyToActivate = 0.9f;

Handle<SceneObject> BuildOrComplain(const std::string& name) {
    const Handle<SceneObject> built = Service<Content>().BuildScene(name);
    if (!built) Log::Error(fmt::format("The scene \"{}\" could not be loaded.", name));
    return built;
}

void Finish(SceneOperation& operation) {
    operation.progress = 1;
    operation.isDone = true;
    // isDone is set before this call, so a handler that looks at the operation sees it finished.
    operation.onCompleted();
}

}  // namespace

Scenes::Scenes() {
    Application& application = Application::Current();
    application.onFocusChanged.Add(this, [this](bool isFocused) {
        NotifyAll([=](Component& component) { component.OnApplicationFocus(isFocused); });
    });
    application.onPauseChanged.Add(this, [this](bool isPaused) {
        NotifyAll([=](Component& component) { component.OnApplicationPause(isPaused); });
    });
    application.onQuit.Add(this, &Scenes::NotifyAll, &Component::OnApplicationQuit);
    application.onTeardown.Add(this, &Scenes::TearDown);
}

bool Scenes::Load(const std::string& name, LoadSceneMode mode) {
    const Handle<SceneObject> built = BuildOrComplain(name);
    if (built) Activate(name, *built, mode);
    return built.IsSet();
}

bool Scenes::Unload(const std::string& name) {
    const Loaded* scene = FindLoaded(name);
    if (!scene) {
        Log::Error(fmt::format("The scene \"{}\" is not loaded.", name));
        return false;
    }
    // The pointer leads into loaded, so the id is copied before the erase. The entry goes before
    // the objects do, so code that runs during their destruction no longer finds it.
    const int id = scene->id;
    std::erase_if(loaded, [id](const Loaded& entry) { return entry.id == id; });
    // Ids start at 1, so 0 means no scene. With ids 3 and 5 loaded and 3 active, unloading 3 makes
    // 5 active.
    if (activeScene == id) activeScene = loaded.empty() ? 0 : loaded.front().id;
    DestroyRoots([id](int owner) { return owner == id; });
    return true;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, LoadSceneMode mode) {
    const auto operation = std::make_shared<SceneOperation>();
    StartRoutine(LoadInSteps(std::move(name), mode, operation));
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string name) {
    const auto operation = std::make_shared<SceneOperation>();
    StartRoutine(UnloadInSteps(std::move(name), operation));
    return operation;
}

Coroutine Scenes::LoadInSteps(std::string name, LoadSceneMode mode, std::shared_ptr<SceneOperation> operation) {
    // The frame's wait lets the caller clear allowActivation or add to onCompleted before any work
    // starts.
    co_yield NextFrame();
    const Handle<SceneObject> built = BuildOrComplain(name);
    operation->progress = ReadyToActivate;
    if (built) {
        auto isAllowed = [operation] { return operation->allowActivation; };
        co_yield WaitUntil(isAllowed);
        Activate(name, *built, mode);
    }
    Finish(*operation);
}

Coroutine Scenes::UnloadInSteps(std::string name, std::shared_ptr<SceneOperation> operation) {
    co_yield NextFrame();
    Unload(name);
    Finish(*operation);
}

void Scenes::Activate(const std::string& name, SceneObject& built, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        DestroyRoots([](int owner) { return owner != Lasting; });
        loaded.clear();
    }
    const int id = loaded.emplace_back(Loaded{++lastScene, name}).id;
    // This holds after a single load and for the first scene; an additive load beside others
    // leaves the active scene alone.
    if (loaded.size() == 1) activeScene = id;

    // Every root is in place and counts as active before the first one wakes, so that they can find each other.
    std::vector<Component*> waking;
    // Taking the list out of built leaves it childless, so destroying it below spares the new
    // roots.
    for (SceneObject* root : std::exchange(built.children, {})) {
        root->Link(nullptr);
        root->scene = id;
        root->SpreadActivity(waking);
    }
    DestroyImmediate(built);
    SceneObject::Reconcile(waking);
    onLoaded(name, mode);
}

void Scenes::DestroyRoots(const std::function<bool(int scene)>& isDoomed) {
    // Destroying a root may change roots, so a copy is walked, last root first. An object that has
    // gained a parent meanwhile is no longer a root and is passed over.
    const std::vector<SceneObject*> candidates = roots;
    for (auto root = candidates.rbegin(); root != candidates.rend(); ++root) {
        if (!(*root)->parent && isDoomed((*root)->scene)) DestroyImmediate(*root);
    }
}

const Scenes::Loaded* Scenes::FindLoaded(std::string_view name) const {
    // A scene loaded twice has two entries; the earliest is found, so Unload removes the oldest
    // copy first.
    const auto found = std::ranges::find(loaded, name, &Loaded::name);
    return found != loaded.end() ? &*found : nullptr;
}

std::string Scenes::ActiveName() const {
    const auto found = std::ranges::find(loaded, activeScene, &Loaded::id);
    return found != loaded.end() ? found->name : "";
}

bool Scenes::SetActive(std::string_view name) {
    const Loaded* scene = FindLoaded(name);
    if (scene) activeScene = scene->id;
    return scene != nullptr;
}

// DestroyRoots reads the number on roots only, hence Root(). No loaded scene has the id -1, so
// neither Unload nor a single load picks this tree.
void Scenes::KeepAcrossLoads(const SceneObject& object) { object.Root().scene = Lasting; }

std::vector<Component*> Scenes::FindAll(const SceneObject::Filter& filter, bool includeInactive) const {
    std::vector<Component*> found;
    for (const SceneObject* root : roots) {
        if (!includeInactive && !root->IsActiveSelf()) continue;
        const std::vector<Component*> below = root->FindAll(filter, SceneObject::Reach::Descendants, includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

void Scenes::NotifyAll(const std::function<void(Component&)>& hook) const {
    for (Component* component : FindAll(&Component::HasWoken, true)) {
        // A hook may destroy components later in the list, so each one is checked just before its
        // turn.
        if (component->IsAlive()) Guarded(component, [&] { hook(*component); });
    }
}

void Scenes::TearDown() {
    // Lasting objects go in the second pass, so the others can still reach them while being
    // destroyed.
    DestroyRoots([](int owner) { return owner != Lasting; });
    DestroyRoots([](int) { return true; });
}

}  // namespace Engine
