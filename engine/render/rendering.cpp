#include "engine/render/rendering.hpp"

#include "engine/core/application.hpp"
#include "engine/render/pipeline.hpp"
#include "engine/render/stage.hpp"

namespace Engine::Rendering {

void AddSource(BatchSource* source) { Service<Stage>().sources.push_back(source); }

void RemoveSource(BatchSource* source) { std::erase(Service<Stage>().sources, source); }

void SetSuspended(bool suspended) { Service<Pipeline>().isSuspended = suspended; }

Picture CaptureScreen() { return Service<Pipeline>().Capture(); }

FrameStatistics Statistics() { return Service<Pipeline>().painter.statistics; }

Multicast<>& OnScreenDrawn() { return Service<Pipeline>().onScreenDrawn; }

}  // namespace Engine::Rendering
