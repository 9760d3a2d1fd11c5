#pragma once

#include <optional>

#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// Whether the canvas above it is taller than wide; nothing without a canvas.
std::optional<bool> IsUpright(const Component& component);

// Takes its object below `parent` while its canvas is taller than wide, and back to its written place otherwise, so
// that a layout group may give up a child that does not fit across. It moves only between frames.
class UprightParent : public UIBehaviour {
public:
    static void Describe(Type<UprightParent>& type);

    void LateUpdate() override;

private:
    Handle<SceneObject> parent;

    Handle<SceneObject> writtenParent;
    int writtenIndex = 0;
    std::optional<bool> wasUpright;
};

}  // namespace Engine
