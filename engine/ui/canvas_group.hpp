#pragma once

#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// What the enabled canvas groups on an object and above it come to.
struct GroupState {
    static GroupState Of(const SceneObject* object);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades everything at and below its object, or takes it out of the pointer's reach.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // While off, pointers pass through to whatever lies beneath.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }

    GroupState Within(GroupState outer) const;

    void OnEnable() override { NotifyDescendants(); }
    void OnDisable() override { NotifyDescendants(); }

private:
    void NotifyDescendants() const;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
