#pragma once

#include <span>
#include <string>

namespace Engine {

enum class AntiAliasing {
    Off,
    Filter,       // The finished picture is blurred along its edges.
    Multisample,  // Finer, and too slow where the processor draws.
};

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowQuality { Disable, Hard, Soft };

struct QualityLevel {
    std::string name;
    AntiAliasing antiAliasing = AntiAliasing::Off;
    ShadowQuality shadows = ShadowQuality::Disable;
    int shadowResolution = 2048;
    // From the camera. Blob shadows are not limited by it.
    float shadowDistance = 45;
    // How many of a texture's largest mipmaps are left out.
    int masterTextureLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Disable;
    // Above 1, detailed meshes are kept for longer as they recede.
    float detailBias = 1;
};

// Six levels, from the fastest to the finest.
namespace QualitySettings {

std::span<const QualityLevel> Levels();
int Level();
// Clamped to the levels there are.
void SetLevel(int level);
// Changes take effect with the next frame and stay with the level.
QualityLevel& Current();

}  // namespace QualitySettings

}  // namespace Engine
