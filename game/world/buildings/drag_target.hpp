#pragma once

#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World::Buildings {

enum class DragTargetType { Food, Water, Animal, Enclosure };

// Something in an enclosure that the care screen's items can be dropped on.
class IEnclosureDragTarget {
public:
    virtual ~IEnclosureDragTarget() = default;

    virtual DragTargetType DragTarget() const = 0;
    virtual void ShowHighlight(bool show) = 0;
};

}  // namespace Nestwell::GameLogic::World::Buildings
