#pragma once

#include "engine/render/renderer.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/media/rendering/helper_camera.hpp"

namespace Kavo::Rendering {

// Draws its surroundings into the "_Cube" of some renderers' materials: once, or in every frame.
class GenerateReflectionCubemap final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<GenerateReflectionCubemap>& type);

    void UpdateReflection();
    // Empty before the first update.
    Engine::Handle<Engine::Camera> CubeMapCamera() const { return cubemapCamera.Get(); }

    void Start() override;
    void Update() override;
    void OnDisable() override { Show(staticCubemap); }

private:
    void Show(Engine::Handle<Engine::Texture> cube) const;
    void CreateTexture(int size);
    void CreateCamera();

    // Also needs a quality level that allows it.
    bool useRealtimeReflection = false;
    // 0 or less: the quality level's.
    int textureSize = 128;
    bool useMipmaps = true;
    Engine::LayerMask mask = Engine::LayerMask::Everything();
    // Shown while nothing is drawn.
    Engine::Handle<Engine::Texture> staticCubemap;
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    Engine::CameraClearFlags clearFlags = Engine::CameraClearFlags::Skybox;
    Engine::Color clearColor;
    Engine::Handle<Engine::Material> skyBox;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    bool runOnlyOnce = false;
    // Where it looks from; by default its own object.
    Engine::Handle<Engine::Transform> target;
    Engine::RenderingPath renderingPath = Engine::RenderingPath::Forward;

    HelperCamera cubemapCamera;
    Engine::Owned<Engine::RenderTexture> renderTexture;
};

}  // namespace Kavo::Rendering
