#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "framework/media/rendering/helper_camera.hpp"

namespace Kavo::Rendering {

// On a camera: draws the scene as the nearest visible ReflectiveObject mirrors it, into a texture for its materials.
// An object mirrors on both sides of the plane across its up axis.
class ReflectionFx final : public General::CachedComponent {
public:
    // The texture's sides are a quarter, a half, three quarters or all of the camera's.
    enum class Quality { Low, Medium, High, Ultra };

    static void Describe(Engine::Type<ReflectionFx>& type);

    // The one on the main camera.
    static Engine::Handle<ReflectionFx> Main();

    Quality QualitySetting() const { return quality; }
    // Takes effect after it has next been disabled and enabled.
    void SetQualitySetting(Quality value);

    void AddReflectiveObject(Engine::Handle<Engine::Transform> object);
    void RemoveReflectiveObject(Engine::Handle<Engine::Transform> object) { std::erase(reflectiveObjects, object); }
    // At most once a frame for each camera, and only once a surface has been chosen.
    void RenderHelpCameras(Engine::Camera& currentCam);

    void Awake() override { cachedCamera = GetComponent<Engine::Camera>(); }
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Transform> NearestVisibleSurface() const;
    void CreateReflectionCamera(const Engine::Camera& camera);
    void CreateReflectionTexture(const Engine::Camera& camera);
    void RenderReflection(const Engine::Camera& camera);

    Engine::LayerMask reflectionMask;
    std::vector<Engine::Handle<Engine::Material>> reflectiveMaterials;
    Engine::Handle<Engine::Shader> replacementShader;
    Quality quality = Quality::Medium;
    Engine::Color clearColor = Engine::Color::Black;
    std::string reflectionSampler = "_ReflectionTex";
    // Lifts the mirror off its surface, which would otherwise hide the reflection.
    float clipPlaneOffset = 0.07f;

    bool updateQuality = false;
    Engine::Handle<Engine::Camera> cachedCamera;
    HelperCamera reflectionCamera;
    Engine::Owned<Engine::RenderTexture> reflectionTexture;
    // The cameras that have been served in this frame.
    std::vector<Engine::Handle<Engine::Camera>> helperCameras;
    std::vector<std::pair<Engine::Handle<Engine::Material>, Engine::Handle<Engine::Texture>>> initialReflectionTextures;
    std::vector<Engine::Handle<Engine::Transform>> reflectiveObjects;
    Engine::Handle<Engine::Transform> reflectiveSurfaceHeight;
};

// Offers its object as a mirror to the main camera's ReflectionFx.
class ReflectiveObject final : public General::CachedComponent {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kavo::Rendering
