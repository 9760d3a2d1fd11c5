#pragma once

#include "engine/render/painter.hpp"
#include "engine/render/solid.hpp"

namespace Engine {

// The sun's view of everything that keeps still. It is drawn again only when that changes, so an ordinary frame pays
// nothing for it; a thing that starts to move leaves the map until it has come to rest.
class ShadowMap {
public:
    // Brings the map up to date and tells the lighting of it. It may leave another target bound.
    void Prepare(std::span<const Solid> solids, Painter& painter, Lighting& lighting);

private:
    struct Watched {
        Solid solid;
        double restsFrom = 0;
    };

    std::vector<Solid> RestingCasters(std::span<const Solid> solids);
    void Allocate();
    void Redraw(Painter& painter);

    std::map<std::pair<Identity, int>, Watched> watched;
    std::vector<Solid> casters;
    Vector3 toSun;
    int resolution = 0;
    Matrix4 worldToMap;
    float texelInWorld = 0;
    DeviceObject depth{DeviceObject::Kind::Texture};
    DeviceObject framebuffer{DeviceObject::Kind::Framebuffer};
};

}  // namespace Engine
