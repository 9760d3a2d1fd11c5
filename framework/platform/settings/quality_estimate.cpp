/*
 * Rates the device from three figures, then weighs that rate against the screen's size to pick a
 * quality level.
 */
#include "framework/platform/settings/quality_estimate.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/quality_settings.hpp"

namespace Kavo::Platform {

// Shader level 30, four processors and 1024 megabytes give 3000 * 2 * 2 = 12000.
int EstimateFillRate(const DeviceFigures& device) {
    const auto [shaderLevel, memory, processors] = device;
    int rate = shaderLevel < 10 ? 1000 : shaderLevel < 20 ? 1300 : shaderLevel < 30 ? 2000 : 3000;
    rate *= processors >= 6 ? 3 : processors >= 3 ? 2 : 1;
    return memory >= 512 ? rate * 2 : memory <= 128 ? rate / 2 : rate;
}

int QualityLevelFor(int fillRate) {
    // Indexed by level. The first cost is never read, since level 0 is the starting point.
    constexpr std::array Costs{5.0f, 30.0f, 80.0f, 130.0f, 200.0f, 320.0f};
    constexpr int ExtraPixels = 120'000;
    constexpr float MegapixelsAtThirtyFrames = 0.00003f;

    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    // A 1920 by 1080 screen needs about 65.8. With a rate of 12000, level 3 costs 8555 and fits,
    // but level 4 costs 13162, so the answer is 3.
    const float need = static_cast<float>(width * height + ExtraPixels) * MegapixelsAtThirtyFrames;
    const auto levels = Engine::QualitySettings::Levels();
    // Levels beyond the sixth have no cost and are never chosen.
    const int last = static_cast<int>(std::min(levels.size(), Costs.size())) - 1;
    int level = 0;
    while (level < last && need * Costs[level + 1] < static_cast<float>(fillRate)) ++level;
    Engine::Log::Info(
        fmt::format("{}x{} need {} has {} = {} level", width, height, need, fillRate, levels[level].name));
    return level;
}

}  // namespace Kavo::Platform
