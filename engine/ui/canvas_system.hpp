#pragma once

#include <vector>

#include "engine/core/tracked.hpp"
#include "engine/render/batch.hpp"

namespace Engine {

class Canvas;

// The layout phase of the frame: fits the canvases to the screen, lays them out and brings their batches up to date.
class CanvasSystem : public Tracked, public BatchSource {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Among canvases of the same sorting order, a higher index is drawn later.
    int DrawIndexOf(const Canvas& canvas) const;

    void SubmitBatches(const Camera* camera, std::vector<BatchGroup>& groups) override;

private:
    void Update();
    void UpdateBatches();

    // Outer canvases come before those inside them.
    std::vector<Canvas*> canvases;
};

}  // namespace Engine
