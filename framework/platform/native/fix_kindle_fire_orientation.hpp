#pragma once

#include <array>

#include "engine/scene/component.hpp"

namespace Kavo::Platform {

// A list of tablet models, with no behaviour of its own.
class FixKindleFireOrientation final : public Engine::Component {
public:
    static constexpr std::array<std::string_view, 8> kindleModels = {"Amazon KFTT",   "Amazon KFJWI",  "Amazon KFJWA",
                                                                     "Amazon KFAPWA", "Amazon KFAPWI", "Amazon KFTHWA",
                                                                     "Amazon KFTHWI", "Amazon KFSOWI"};
};

}  // namespace Kavo::Platform
