#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Nestwell::UI {

// On the grounds' display: when the player's drag has come to rest with a find partly under one of the counters, the
// view glides the little way that brings the whole find clear, so that the child sees it and can tap it. A find that
// lies wholly under a counter stays there, where the drag took it, and a new drag takes over from the glide at once.
class FindsClearOfCounters final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<FindsClearOfCounters>& type);

    void LateUpdate() override;

private:
    // How far on the screen the find must move to lie clear of the counter, if it lies partly under it.
    std::optional<Engine::Vector2> ShiftClear(const Engine::Rect& find, const Engine::Rect& counter) const;
    void EaseFindsClear() const;

    std::vector<Engine::Handle<Engine::RectTransform>> counters;
    // The room left between a find and a counter, in pixels.
    float margin = 8;
    bool wasDragged = false;
    bool awaitsRest = false;
};

}  // namespace Nestwell::UI
