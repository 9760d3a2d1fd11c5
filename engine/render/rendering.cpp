/*
 * Offers drawing services as free functions that keep no state of their own: batch sources live in
 * the Stage, while suspension, captures and statistics belong to the Pipeline.
 */
#include "engine/render/rendering.hpp"

#include "engine/core/application.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/pipeline.hpp"
#include "engine/render/stage.hpp"

namespace Engine::Rendering {

void AddSource(BatchSource* source) { Service<Stage>().sources.push_back(source); }

void RemoveSource(BatchSource* source) { std::erase(Service<Stage>().sources, source); }

void SetSuspended(bool suspended) { Service<Pipeline>().isSuspended = suspended; }

Picture CaptureScreen() { return Service<Pipeline>().Capture(); }

bool SaveScreenshot(const std::filesystem::path& path, int superSize) {
    constexpr int LargestFactor = 4;
    const int width = Screen::Width(), height = Screen::Height();
    const auto resizeBy = [&](int factor) {
        // Multiplies the size read at the start, not the current one, so a factor of 1 brings the
        // first size back.
        Screen::SetSize(width * factor, height * factor);
        Application::Current().On(Phase::Layout)();
    };
    // A factor of 0 becomes 1 and one of 9 becomes 4.
    resizeBy(std::clamp(superSize, 1, LargestFactor));
    // Restores the size and lays out again on every way out, exceptions included.
    const ScopeExit restore([&] { resizeBy(1); });
    const Picture picture = CaptureScreen();
    return picture.Width() > 0 && SavePng(picture, path);
}

FrameStatistics Statistics() { return Service<Pipeline>().painter.statistics; }

}  // namespace Engine::Rendering
