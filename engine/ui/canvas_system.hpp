#pragma once

#include <vector>

#include "engine/core/multicast.hpp"
#include "engine/core/tracked.hpp"
#include "engine/render/batch.hpp"

namespace Engine {

class Canvas;

// The layout phase of the frame: fits the canvases to the screen, lays them out and brings their batches up to date.
class CanvasSystem : public Tracked, public BatchSource {
public:
    CanvasSystem();

    // Raised in the layout phase once an outermost canvas has been fitted to a new shape, and after its first fitting,
    // before the layout is rebuilt: what follows the shape of the screen follows it here, so that a turned screen is
    // drawn right from its first frame. At most once a frame.
    Multicast<> onReshaped;
    // Raised in the layout phase of every frame once the layout is rebuilt, for what fits itself to the outcome.
    Multicast<> onLaidOut;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Among canvases of the same sorting order, a higher index is drawn later.
    int DrawIndexOf(const Canvas& canvas) const;

    void SubmitBatches(const Camera* camera, std::vector<BatchGroup>& groups) override;

private:
    void Update();
    void TellIfReshaped();
    // An error in one handler keeps none of the others from the news.
    static void Tell(const Multicast<>& handlers);
    void UpdateBatches();

    // Outer canvases come before those inside them.
    std::vector<Canvas*> canvases;
};

}  // namespace Engine
