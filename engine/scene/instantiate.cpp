/*
 * Copies a tree of scene objects in two passes. The first builds the same objects and components
 * and notes which copy belongs to which original; the second copies the described fields with the
 * help of that map. The copy is a template meanwhile, so its components wake only in Release, when
 * their fields are already set.
 */
#include "engine/scene/instantiate.hpp"

#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

class TreeCloner {
public:
    SceneObject& Clone(const SceneObject& original) {
        SceneObject& root = *SceneObject::CreateTemplate(original.Name());
        CopyShape(original, root);
        // Starts only once all pairs are known, because a field may refer to an object further
        // down the tree.
        for (const auto& [from, to] : pairs) CopyFields(to->GetType(), to->Address(), from->Address(), &clones);
        // A loop of its own, so each object is told when the fields of the whole copy are in
        // place.
        for (const auto& [from, to] : pairs) to->OnFieldsSet();
        return root;
    }

private:
    void CopyShape(const SceneObject& original, SceneObject& copy) {
        Pair(original, copy);
        for (const Component* component : original.Components()) {
            // Each object already has a transform, so asking for a plain Transform returns that
            // one.
            Pair(*component, copy.AddComponent(component->GetType()));
        }
        for (const SceneObject* child : original.Children()) {
            CopyShape(*child, *SceneObject::Create(child->Name(), copy));
        }
    }

    void Pair(const Object& original, Object& copy) {
        pairs.emplace_back(&original, &copy);
        clones.emplace(original.GetIdentity(), copy.GetIdentity());
    }

    std::vector<std::pair<const Object*, Object*>> pairs;
    CloneMap clones;
};

SceneObject& NamedClone(const SceneObject& original) {
    SceneObject& clone = CloneAsTemplate(original);
    clone.SetName(original.Name() + "(Clone)");
    return clone;
}

}  // namespace

SceneObject& CloneAsTemplate(const SceneObject& original) { return TreeCloner().Clone(original); }

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent) {
    SceneObject& clone = NamedClone(*original);
    clone.Release(parent);
    return clone;
}

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent) {
    SceneObject& clone = NamedClone(*original);
    Transform& transform = clone.GetTransform();
    // The clone has no parent yet, so world values are converted here, before Release wakes it.
    // Under an unrotated, unscaled parent at x = 10, a position of x = 12 becomes a local x of 2.
    transform.SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
    transform.SetLocalRotation(parent ? Inverse(parent->GetTransform().Rotation()) * rotation : rotation);
    clone.Release(parent);
    return clone;
}

}  // namespace Engine
