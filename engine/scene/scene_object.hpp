#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.hpp"

namespace Engine {

class Component;
class Transform;

// A node of a scene or a template: a name, a transform, components and children.
// Searches go depth first, the object itself first; T may be a base class or an interface.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    // An active object at its parent's origin, or at the root of the active scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});
    // The root of a template: it is in no scene, and nothing in it ever wakes.
    static Handle<SceneObject> CreateTemplate(std::string name);

    // The first active object of that name, or at that path of names. A leading "/" starts at the scene's roots.
    static Handle<SceneObject> Find(std::string_view path);
    // The active objects with that tag.
    static std::vector<Handle<SceneObject>> FindWithTag(std::string_view tag);

    std::string Path() const override;

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    // Wakes, enables or disables the components here and below before it returns.
    void SetActive(bool value);

    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    Transform& GetTransform() const { return *transform; }

    // Null for a root.
    SceneObject* Parent() const { return parent; }
    SceneObject& Root() const;
    // Do not keep or walk these two across calls that may change them; use a search for that.
    const std::vector<SceneObject*>& Children() const { return children; }
    const std::vector<Component*>& Components() const { return components; }

    // A parent at or below this object is refused with an error.
    void SetParent(Handle<SceneObject> newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    // An index out of range means last.
    void SetSiblingIndex(int index);
    // True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    // A child by name, or a descendant by a path of names; inactive ones included.
    Handle<SceneObject> FindChild(std::string_view path) const;
    // This object and all below it.
    std::vector<Handle<SceneObject>> Subtree(bool includeInactive = true) const;

    // On an active object the component wakes and is enabled inside the call.
    // A subclass of Transform takes the place of the present transform.
    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    Component& AddComponent(const TypeInfo& type);

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Handle<T> GetComponent() const {
        return dynamic_cast<T*>(FindFirst(&Is<T>, Reach::Self, true));
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Typed<T>(FindAll(&Is<T>, Reach::Self, true));
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindFirst(&Is<T>, Reach::Descendants, includeInactive));
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Typed<T>(FindAll(&Is<T>, Reach::Descendants, includeInactive));
    }

    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindFirst(&Is<T>, Reach::Ancestors, includeInactive));
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(bool includeInactive = false) const {
        return Typed<T>(FindAll(&Is<T>, Reach::Ancestors, includeInactive));
    }

    // The untyped searches. Each reach includes the object itself.
    enum class Reach { Self, Descendants, Ancestors };
    using Filter = std::function<bool(const Component&)>;
    Component* FindFirst(const Filter& filter, Reach reach, bool includeInactive) const;
    std::vector<Component*> FindAll(const Filter& filter, Reach reach, bool includeInactive) const;
    Component* GetComponent(const TypeInfo& type) const;

    // These reach every component that has woken, active or not, and tell whether any had such a message.
    bool SendMessage(std::string_view message, const MessageArgument& argument = {}) const;
    bool BroadcastMessage(std::string_view message, const MessageArgument& argument = {}) const;
    bool SendMessageUpwards(std::string_view message, const MessageArgument& argument = {}) const;

    template <class T>
    static bool Is(const Component& component) {
        return IsInstanceOf<T>(component);
    }

    template <class T>
    static std::vector<Handle<T>> Typed(const std::vector<Component*>& found) {
        std::vector<Handle<T>> handles;
        handles.reserve(found.size());
        for (Component* component : found) handles.emplace_back(dynamic_cast<T*>(component));
        return handles;
    }

    // Makes a template's root an ordinary object under `newParent`, or at the scene's root, and wakes it.
    void Release(Handle<SceneObject> newParent = {}, bool keepWorldPlacement = false);

private:
    friend class Component;
    friend class Scenes;

    SceneObject() = default;

    static SceneObject& Make(std::string name);

    template <class Visit>
    bool Walk(Reach reach, bool includeInactive, const Visit& visit) const;
    bool Send(Reach reach, std::string_view message, const MessageArgument& argument) const;
    void Notify(Reach reach, void (Component::*hook)()) const;

    Component& Attach(const TypeInfo& type);
    void ReplaceTransform(Transform& replacement);
    void Detach(Component& component);

    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* newParent);
    void Unlink();
    void MoveUnder(SceneObject* newParent, bool keepWorldPlacement);

    bool CanBeActive() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void Reconcile(const std::vector<Component*>& affected);
    void Dismantle() override;

    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    std::string tag = "Untagged";
    int layer = 0;
    // For a root: which loaded scene holds it.
    int scene = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isTemplateRoot = false;
};

}  // namespace Engine
