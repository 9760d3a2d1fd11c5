#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Nestwell::UI {

// A mark that invites a tap on the button that it lies on. It shows only while that button takes taps, so that a
// lesson that has locked the button does not invite one.
class Badge final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<Badge>& type);

    void LateUpdate() override;
};

}  // namespace Nestwell::UI
