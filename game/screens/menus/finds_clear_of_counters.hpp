#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace Nestwell::UI {

// On the grounds' display: when the player's drag has come to rest with a find partly under one of the counters, or
// partly beyond the edge of the window that the drag brought things in from, the view glides the little way that brings
// the whole find clear, so that the child sees it and can tap it. A find at the edge that the drag took things out by
// stays, as the view would glide back from where the child took it. So does a find that lies wholly under a counter or
// out of view, and a new drag takes over from the glide at once.
class FindsClearOfCounters final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<FindsClearOfCounters>& type);

    void LateUpdate() override;

private:
    // How far on the screen the find must move to lie clear of the counter, if it lies partly under it.
    std::optional<Engine::Vector2> ShiftClear(const Engine::Rect& find, const Engine::Rect& counter) const;
    // How far on the screen the find must move to lie wholly in the window, if it lies partly beyond an edge.
    std::optional<Engine::Vector2> ShiftIntoView(const Engine::Rect& find, const Engine::Rect& window) const;
    // The view's move that shows the whole find, if it should.
    std::optional<Engine::Vector3> MoveToShowWhole(const GameLogic::World::Collectible& find,
                                                   const Engine::Camera& camera) const;
    void EaseFindsClear() const;

    std::vector<Engine::Handle<Engine::RectTransform>> counters;
    // The room left between a find and a counter or the window's edge, in pixels.
    float margin = 8;
    // Where the view stood as the last drag began, and how far that drag took it.
    Engine::Vector3 dragStart{};
    Engine::Vector3 dragged{};
    bool wasDragged = false;
    bool awaitsRest = false;
};

}  // namespace Nestwell::UI
