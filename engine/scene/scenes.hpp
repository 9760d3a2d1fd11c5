#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/multicast.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// A load or unload that takes a few frames.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
    // While this is false a load waits at a progress of 0.9, before anything is destroyed or woken.
    bool allowActivation = true;
    Multicast<> onCompleted;
};

// The loaded scenes and their root objects. Reach it as Service<Scenes>().
// The scene "Name" is the content's scenes/Name.yaml; the project file may also number the scenes.
class Scenes : public Tracked {
public:
    Scenes();

    // At once. A single load destroys the old scenes before it wakes the new one.
    // An unknown name logs an error, changes nothing and gives false.
    bool Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool Unload(const std::string& name);
    // These always finish, also after an error.
    std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

    bool IsLoaded(std::string_view name) const { return FindLoaded(name) != nullptr; }
    // The scene that new root objects join; empty before the first load.
    std::string ActiveName() const;
    bool SetActive(std::string_view name);

    // The whole tree that the object is in survives scene loads.
    void KeepAcrossLoads(const SceneObject& object);

    const std::vector<SceneObject*>& Roots() const { return roots; }
    std::vector<Component*> FindAll(const SceneObject::Filter& filter, bool includeInactive) const;

    Multicast<const std::string&, LoadSceneMode> onLoaded;

private:
    friend class SceneObject;

    struct Loaded {
        int id;
        std::string name;
    };

    static constexpr int Lasting = -1;

    const Loaded* FindLoaded(std::string_view name) const;
    void Activate(const std::string& name, SceneObject& built, LoadSceneMode mode);
    void DestroyRoots(const std::function<bool(int scene)>& isDoomed);
    Coroutine LoadInSteps(std::string name, LoadSceneMode mode, std::shared_ptr<SceneOperation> operation);
    Coroutine UnloadInSteps(std::string name, std::shared_ptr<SceneOperation> operation);
    void NotifyAll(const std::function<void(Component&)>& hook) const;
    void TearDown();

    std::vector<SceneObject*> roots;
    std::vector<Loaded> loaded;
    int activeScene = 0;
    int lastScene = 0;
};

// The components of that class or interface in all loaded scenes.
template <class T>
std::vector<Handle<T>> FindComponents(bool includeInactive = false) {
    return SceneObject::Typed<T>(Service<Scenes>().FindAll(&SceneObject::Is<T>, includeInactive));
}

template <class T>
Handle<T> FindComponent(bool includeInactive = false) {
    const std::vector<Handle<T>> found = FindComponents<T>(includeInactive);
    return found.empty() ? Handle<T>() : found.front();
}

}  // namespace Engine
