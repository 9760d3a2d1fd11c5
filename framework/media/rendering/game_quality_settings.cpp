/*
 * One shared set of values links the engine's quality level with the cameras, lights and
 * reflections that follow it. A chosen level passes through UpdateAllSettings, which either
 * restores the current level's saved numbers or switches level, derives the effect values and
 * saves the new numbers, and then goes over the cameras and lights. Awake prepares the shared
 * values before it chooses a level.
 */
#include "framework/media/rendering/game_quality_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "framework/platform/settings/quality_estimate.hpp"

namespace Kavo::Rendering {
namespace {

namespace QualitySettings = Engine::QualitySettings;
using Engine::AnisotropicFiltering;
using Engine::RenderingPath;

bool IsKnownLevel(int level) { return level >= 0 && level <= 5; }

bool ForcesAnisotropy(const Engine::QualityLevel& level) {
    return level.anisotropicFiltering == AnisotropicFiltering::ForceEnable;
}

void InitializeGameSettings(GameQualitySettings::Values& values) {
    // The flag makes this a single snapshot per level: later calls return at once until
    // UpdateGameQuality clears it. Since the values are shared, another instance that wakes later
    // keeps the first one's snapshot.
    if (std::exchange(values.initializedGameSettings, true)) return;
    const Engine::QualityLevel& level = QualitySettings::Current();
    values.overallQuality = QualitySettings::Level();
    values.shadowDistance = level.shadowDistance;
    values.masterTextureLimit = level.masterTextureLimit;
    values.anisotropicFiltering = ForcesAnisotropy(level);
}

void RestoreLevel(const GameQualitySettings::Values& values) {
    Engine::QualityLevel& level = QualitySettings::Current();
    level.shadowDistance = values.shadowDistance;
    level.masterTextureLimit = values.masterTextureLimit;
    // The saved flag tells only whether filtering was forced, so when it still agrees, the level's
    // own setting is left as it is rather than guessed.
    if (values.anisotropicFiltering == ForcesAnisotropy(level)) return;
    // A saved false with filtering now forced gives Enable at level 2 or above, and Disable at 0
    // or 1.
    level.anisotropicFiltering = values.anisotropicFiltering ? AnisotropicFiltering::ForceEnable
                                 : values.overallQuality > 1 ? AnisotropicFiltering::Enable
                                                             : AnisotropicFiltering::Disable;
}

}  // namespace

void GameQualitySettings::Describe(Engine::Type<GameQualitySettings>& type) {
    type.Base<CachedComponent>()
        .Field("cameras", &GameQualitySettings::cameras)
        .Field("lights", &GameQualitySettings::lights)
        .Field("vertexLitAmbientLight", &GameQualitySettings::vertexLitAmbientLight)
        .Field("forcedQualityLevel", &GameQualitySettings::forcedQualityLevel);
}

GameQualitySettings::Values& GameQualitySettings::Current() { return Engine::Service<Values>(); }

void GameQualitySettings::Awake() {
    // Taken before anything is applied, because ApplyCustomQualityLevel writes this colour back to
    // the render settings.
    renderSettingsAmbientLight = Engine::RenderSettings::Current().ambientLight;
    InitializeGameSettings(Current());
    // Needed even though a level is chosen below: if that is the level already in force,
    // UpdateGameQuality only restores numbers and would leave the effect values unset for it.
    ApplyCustomQualityLevel(QualitySettings::Level());
    InitializeCameraSettings();
    AutoChooseQualityLevel();
}

void GameQualitySettings::AutoChooseQualityLevel() {
    const int reported = Engine::SystemInfo::GraphicsPixelFillrate();
    // A negative reading is replaced by the platform's estimate; 0 and above are used as reported.
    const int estimated = Platform::QualityLevelFor(reported < 0 ? Platform::EstimateFillRate() : reported);
    UpdateAllSettings(forcedQualityLevel >= 0 ? forcedQualityLevel : estimated);
}

void GameQualitySettings::ApplyForcedQualitySettings() {
    if (IsKnownLevel(forcedQualityLevel)) return UpdateAllSettings(forcedQualityLevel);
    Engine::Log::Info("forcedQualityLevel invalid, put it between 0-5, auto-choosing quality level", this);
    AutoChooseQualityLevel();
}

void GameQualitySettings::UpdateAllSettings(int level) {
    // The wanted level is stored first, because UpdateGameQuality takes no argument and compares
    // this value with the engine's.
    Current().overallQuality = level;
    UpdateGameQuality();
    InitializeCameraSettings();
}

void GameQualitySettings::UpdateGameQuality() {
    Values& values = Current();
    // The level stays, but changes made since to shadow distance, texture limit or forced
    // filtering are undone.
    if (values.overallQuality == QualitySettings::Level()) return RestoreLevel(values);
    QualitySettings::SetLevel(values.overallQuality);
    // Without this the call below would return early, and a later restore would write the old
    // level's numbers into the new one.
    values.initializedGameSettings = false;
    ApplyCustomQualityLevel(values.overallQuality);
    InitializeGameSettings(values);
}

// A level outside 0 to 5 leaves the shared values as they were. Effects add up with the level: 2
// brings bloom, 3 sun shafts and vignetting, and 4 the rest along with deferred lighting, though
// reflections also need render texture support.
void GameQualitySettings::ApplyCustomQualityLevel(int qualityLevel) {
    if (!IsKnownLevel(qualityLevel)) return;
    const bool isFine = qualityLevel >= 4;
    Values& values = Current();
    values.currentRenderingPath = isFine ? RenderingPath::DeferredLighting : RenderingPath::Forward;
    values.currentDepthTextureMode = isFine ? Engine::DepthTextureMode::DepthNormals : Engine::DepthTextureMode::None;
    values.bloom = qualityLevel >= 2;
    values.sunShafts = values.vignetting = qualityLevel >= 3;
    values.depthOfField = values.ssao = isFine;
    values.planarReflectionFx = values.realtimeReflection = isFine && Engine::SystemInfo::SupportsRenderTextures();
    // Below level 4 the reflection qualities keep their earlier values. The cube map size can
    // still be read then, by a GenerateReflectionCubemap that runs only once and has no size of
    // its own.
    if (isFine) {
        values.planarReflectionQuality =
            qualityLevel == 5 ? ReflectionFx::Quality::High : ReflectionFx::Quality::Medium;
        values.realtimeReflectionQuality = qualityLevel == 5 ? 128 : 64;
    }
    Engine::RenderSettings::Current().ambientLight = renderSettingsAmbientLight;
}

void GameQualitySettings::InitializeCameraSettings() {
    const Values& values = Current();
    for (const Engine::Handle<Engine::Camera>& camera : cameras) {
        // Empty entries in either list are skipped, and a camera need not have a ReflectionFx.
        if (!camera) continue;
        camera->SetRenderingPath(values.currentRenderingPath);
        camera->SetDepthTextureMode(values.currentDepthTextureMode);
        if (const auto reflection = camera->GetComponent<ReflectionFx>()) {
            reflection->SetQualitySetting(values.planarReflectionQuality);
            reflection->SetEnabled(values.planarReflectionFx);
        }
    }
    for (const Engine::Handle<Engine::Light>& light : lights) {
        if (light)
            light->shadowStrength = values.currentRenderingPath == RenderingPath::DeferredLighting ? 0.75f : 0.65f;
    }
}

}  // namespace Kavo::Rendering
