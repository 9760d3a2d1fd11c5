#pragma once

#include "engine/math/rect.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/solid.hpp"

namespace Engine {

// The sun's view of the solids in and around a camera's view. It is drawn again only when they change or the camera
// has travelled, so an ordinary frame pays nothing for it; a thing that moves is left out until it has come to rest.
class ShadowMap {
public:
    // Brings the map up to date and tells the lighting of it. It may leave another target bound.
    void Prepare(std::span<const Solid> solids, const View& view, Painter& painter, Lighting& lighting);

private:
    struct Watched {
        Solid solid;
        double restsFrom = 0;
    };

    // All that the map's picture depends on.
    struct Subject {
        Matrix4 worldToSun;
        // Across the sun's rays.
        Rect region;
        int resolution = 0;
        std::vector<Solid> casters;

        bool operator==(const Subject&) const = default;
    };

    bool IsAtRest(const Solid& solid);
    void Allocate();
    void Redraw(Painter& painter);

    std::map<std::pair<Identity, int>, Watched> watched;
    Subject drawn;
    Matrix4 worldToMap;
    DeviceObject depth{DeviceObject::Kind::Texture};
    DeviceObject framebuffer{DeviceObject::Kind::Framebuffer};
};

}  // namespace Engine
