#pragma once

#include <vector>

namespace Engine {

class BatchSource;
class Camera;
class Light;
class Projector;
class Renderer;

// Everything that takes part in drawing. Each enters when it is enabled and leaves when it is disabled.
struct Stage {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Projector*> projectors;
    std::vector<BatchSource*> sources;
};

}  // namespace Engine
