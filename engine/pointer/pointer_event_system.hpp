#pragma once

#include "engine/pointer/pointer_event_data.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class InputModule;

// A scene takes pointer input when it has one of these, with an InputModule on the same object.
class PointerEventSystem : public Component {
public:
    static void Describe(Type<PointerEventSystem>& type);

    // Of several that are enabled, the one that was enabled first.
    static Handle<PointerEventSystem> Current();
    Handle<InputModule> CurrentInputModule() const;

    // Tells the old selection and then the new one.
    void SetSelected(Handle<SceneObject> sceneObject);

    // How far a pressed pointer must move, in pixels, before a drag begins.
    int pixelDragThreshold = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> selected;
};

}  // namespace Engine
