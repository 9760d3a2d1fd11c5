/*
 * Holds the table of quality levels and the index of the chosen one in a single shared State.
 * Current hands out a reference into that table, so changes made through it are kept there.
 */
#include "engine/render/quality_settings.hpp"

#include "engine/core/application.hpp"

namespace Engine::QualitySettings {
namespace {

struct State {
    std::vector<QualityLevel> levels = {
        {.name = "Minimal", .detailBias = 0.5f},
        {.name = "Low", .detailBias = 0.75f},
        {.name = "Medium"},
        {.name = "High", .antiAliasing = AntiAliasing::Filter},
        {.name = "Very High",
         .antiAliasing = AntiAliasing::Multisample,
         .shadows = ShadowQuality::Hard,
         .anisotropicFiltering = AnisotropicFiltering::Enable,
         .detailBias = 2},
        {.name = "Finest",
         .antiAliasing = AntiAliasing::Multisample,
         .shadows = ShadowQuality::Soft,
         .shadowResolution = 4096,
         .anisotropicFiltering = AnisotropicFiltering::ForceEnable,
         .detailBias = 4},
    };
    // Counted from 0, so this is "High".
    int level = 3;
};

}  // namespace

std::span<const QualityLevel> Levels() { return Service<State>().levels; }

int Level() { return Service<State>().level; }

// With six levels, 9 becomes 5 and -2 becomes 0, which keeps the index valid for Current.
void SetLevel(int level) { Service<State>().level = std::clamp(level, 0, static_cast<int>(Levels().size()) - 1); }

QualityLevel& Current() { return Service<State>().levels[Level()]; }

}  // namespace Engine::QualitySettings
