#pragma once

#include <span>
#include <string_view>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace Engine {

class Camera;

struct Batch {
    // White when there is none.
    Handle<Texture> texture;
    // "UI/Default" when there is none.
    Handle<Material> material;
};

// Flat geometry that is drawn in the order given, sorted as a whole among particles and other things that blend.
struct BatchGroup {
    Handle<Mesh> mesh;
    // One for each sub-mesh. They must last until the frame is drawn.
    std::span<const Batch> batches;
    Matrix4 localToWorld;
    int layer = 0;
    std::string_view sortingLayer = "Default";
    int sortingOrder = 0;
    // Whether nearer things of the scene hide it.
    bool depthTest = false;
};

// Something that draws without being a Renderer, such as a canvas. See Rendering::AddSource.
class BatchSource {
public:
    // Asked for each camera, and with null for the overlay, where a unit of the world is a pixel of the screen.
    virtual void SubmitBatches(const Camera* camera, std::vector<BatchGroup>& groups) = 0;

protected:
    ~BatchSource() = default;
};

}  // namespace Engine
