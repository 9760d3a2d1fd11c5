#pragma once

#include "engine/ui/graphic.hpp"

namespace Kavo::UI::Widgets {

// Catches pointers on an area that draws nothing.
class InvisibleGraphics : public Engine::Graphic {
protected:
    void PopulateMesh(Engine::MeshBuilder&) override {}
};

}  // namespace Kavo::UI::Widgets
