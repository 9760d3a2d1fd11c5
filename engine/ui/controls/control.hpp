#pragma once

#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// Something that the player operates.
class Control : public UIBehaviour {
public:
    static void Describe(Type<Control>& type);

    // Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Whether it is enabled, its flag is set and the canvas groups around it agree.
    bool IsInteractable() const;

private:
    bool interactable = true;
};

}  // namespace Engine
