#pragma once

#include "engine/render/light.hpp"
#include "framework/media/rendering/reflection_fx.hpp"

namespace Kavo::Rendering {

// Chooses the quality level as it wakes, and sets cameras, lights and reflections to suit it.
class GameQualitySettings : public General::CachedComponent {
public:
    // One set for the whole application.
    struct Values {
        int overallQuality = 0;

        // The engine's values for the level, as they were when it was entered.
        bool initializedGameSettings = false;
        float shadowDistance = 0;
        int masterTextureLimit = 0;
        bool anisotropicFiltering = false;

        Engine::RenderingPath currentRenderingPath = Engine::RenderingPath::VertexLit;
        Engine::DepthTextureMode currentDepthTextureMode = Engine::DepthTextureMode::None;
        bool planarReflectionFx = true;
        ReflectionFx::Quality planarReflectionQuality = ReflectionFx::Quality::Medium;
        bool realtimeReflection = true;
        // The side of a cube map.
        int realtimeReflectionQuality = 128;

        // For a game's own image effects to consult.
        bool bloom = true;
        bool sunShafts = true;
        bool depthOfField = true;
        bool ssao = false;
        bool vignetting = true;
    };

    static void Describe(Engine::Type<GameQualitySettings>& type);
    static Values& Current();

    // Applies the estimated level, or the forced one if there is one.
    void AutoChooseQualityLevel();
    // Falls back on the above for a level outside 0 to 5.
    virtual void ApplyForcedQualitySettings();

    void Awake() override;

    // Below 0 for none.
    int forcedQualityLevel = -1;

protected:
    virtual void InitializeCameraSettings();
    virtual void ApplyCustomQualityLevel(int qualityLevel);

private:
    void UpdateAllSettings(int level);
    void UpdateGameQuality();

    std::vector<Engine::Handle<Engine::Camera>> cameras;
    std::vector<Engine::Handle<Engine::Light>> lights;
    // Changes nothing.
    Engine::Color vertexLitAmbientLight;

    Engine::Color renderSettingsAmbientLight;
};

}  // namespace Kavo::Rendering
