#pragma once

#include "engine/render/picture.hpp"

namespace Engine {

class BatchSource;

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int shadowMapUpdates = 0;
};

// In each frame's drawing phase the cameras draw by rising depth, and then the overlay, at the screen's size.
namespace Rendering {

// A source must be removed before it ends.
void AddSource(BatchSource* source);
void RemoveSource(BatchSource* source);

// While suspended no frame is drawn, but the screen can still be captured.
void SetSuspended(bool suspended);
// Draws things as they are now. Empty without a graphics device.
Picture CaptureScreen();
// Writes a PNG at `superSize` times the screen's size. False when there is no device or the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& path, int superSize = 1);
// Of the last frame or capture.
FrameStatistics Statistics();

}  // namespace Rendering

}  // namespace Engine
