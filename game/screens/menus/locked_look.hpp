#pragma once

#include <vector>

#include "engine/particles/particle_system.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Nestwell::UI {

// Greys the control that it lies on, and all that the control holds, while the control is locked: a button that takes
// no tap, whether it is locked or switched off, or an item that cannot be dragged. So a control that a lesson has
// locked does not look as if a tap would do something, nor do sparkles that play on it for as long as they are
// active. A lock that a dialog over the screen puts on it is not shown, as the dialog's shade shows that, nor the one
// that its menu or dialog puts on it while it slides in or out. `face` is what the child sees of the control, when
// that is more than the control: the plate and the name of an item on the tray. What the control tells, as the count
// of a stock, is `kept` as it is: greyed, it would sink behind the picture that it lies over.
class LockedLook final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<LockedLook>& type);

    void OnEnable() override;
    void LateUpdate() override;
    bool IsKept(const Engine::SceneObject& object) const;

private:
    bool IsLocked() const;
    bool IsSliding() const;
    bool IsCovered() const;
    const Engine::SceneObject& Face() const;
    void Show(bool locked, bool covered, float seconds);
    void StillSparkles();

    Engine::Handle<Engine::SceneObject> face;
    std::vector<Engine::Handle<Engine::SceneObject>> kept;
    bool showsLocked = false;
    bool showsCovered = false;
    // Those stopped here, which play again once the control is free.
    std::vector<Engine::Handle<Engine::ParticleSystem>> stilled;
};

}  // namespace Nestwell::UI
