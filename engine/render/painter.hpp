#pragma once

#include "engine/render/draw.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/rendering.hpp"

namespace Engine {

// Turns draws into calls of the graphics device, on whatever target is bound.
class Painter {
public:
    void BeginPass(const View& view, const Lighting& lighting = {});
    // Neighbours that differ only in their placement go in one call.
    void Paint(std::span<const Draw> draws);

    FrameStatistics statistics;

private:
    void PaintCopies(const Draw& draw, std::size_t firstPlacement, std::size_t count);
    ShaderFeature FeaturesOf(const Draw& draw) const;

    ShaderFeature lightingFeatures = ShaderFeature::None;
    bool isViewMirrored = false;
    PropertyBlock mainTexture;
    std::vector<MatrixRows> placements;
    DeviceObject viewBuffer{DeviceObject::Kind::Buffer};
    DeviceObject placementBuffer{DeviceObject::Kind::Buffer};
};

// Clears the bound pixels.
void ClearTarget(std::optional<Color> color, bool depth);

}  // namespace Engine
