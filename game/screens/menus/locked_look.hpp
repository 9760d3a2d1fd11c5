#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Nestwell::UI {

// Greys the control that it lies on, and all that the control holds, while the control is locked: a button that takes
// no tap, whether it is locked or switched off, or an item that cannot be dragged. So a control that a lesson has
// locked does not look as if a tap would do something. A lock that a dialog over the screen puts on it is not shown:
// the dialog's shade shows that.
class LockedLook final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<LockedLook>& type);

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsLocked() const;
    void Show(bool locked, float seconds);

    bool showsLocked = false;
};

}  // namespace Nestwell::UI
