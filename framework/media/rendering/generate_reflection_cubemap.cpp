/*
 * UpdateReflection draws the surroundings into a cube texture and shows it on the listed
 * renderers; the static cube map stands in before the first drawing and after disabling. Texture
 * and camera are made on first use and kept, and the texture is replaced when the wanted size
 * changes.
 */
#include "framework/media/rendering/generate_reflection_cubemap.hpp"

#include "engine/core/type.hpp"
#include "framework/media/rendering/game_quality_settings.hpp"

namespace Kavo::Rendering {

void GenerateReflectionCubemap::Describe(Engine::Type<GenerateReflectionCubemap>& type) {
    using Self = GenerateReflectionCubemap;
    type.Base<CachedComponent>()
        .Field("useRealtimeReflection", &Self::useRealtimeReflection)
        .Field("textureSize", &Self::textureSize)
        .Field("useMipmaps", &Self::useMipmaps)
        .Field("mask", &Self::mask)
        .Field("staticCubemap", &Self::staticCubemap)
        .Field("renderers", &Self::renderers)
        .Field("clearFlags", &Self::clearFlags)
        .Field("clearColor", &Self::clearColor)
        .Field("skyBox", &Self::skyBox)
        .Field("nearClipPlane", &Self::nearClipPlane)
        .Field("farClipPlane", &Self::farClipPlane)
        .Field("runOnlyOnce", &Self::runOnlyOnce)
        .Field("target", &Self::target)
        .Field("renderingPath", &Self::renderingPath);
}

void GenerateReflectionCubemap::Start() {
    Show(staticCubemap);
    // A single drawing does not ask for useRealtimeReflection or the quality level's consent,
    // unlike those in Update; it only needs render texture support.
    if (runOnlyOnce) UpdateReflection();
}

void GenerateReflectionCubemap::Update() {
    if (GameQualitySettings::Current().realtimeReflection && useRealtimeReflection && !runOnlyOnce) UpdateReflection();
}

void GenerateReflectionCubemap::UpdateReflection() {
    if (!Engine::SystemInfo::SupportsRenderTextures()) return;
    // With a textureSize of 0 the side follows the level, 64 at level 4 and 128 at level 5, so a
    // change between them fails the width check below and makes a new texture.
    const int size = textureSize > 0 ? textureSize : GameQualitySettings::Current().realtimeReflectionQuality;
    if (!renderTexture || renderTexture->Width() != size) CreateTexture(size);
    if (!cubemapCamera) CreateCamera();
    // Assigned on every update, because the texture may be new, or OnDisable may have put the
    // static cube map back.
    Show(renderTexture.Get());
    cubemapCamera->RenderToCubemap(*renderTexture);
}

void GenerateReflectionCubemap::Show(Engine::Handle<Engine::Texture> cube) const {
    for (const Engine::Handle<Engine::Renderer>& renderer : renderers) {
        // Empty entries and renderers without a material are passed over.
        if (const auto material = renderer ? renderer->GetMaterial() : nullptr) material->SetTexture("_Cube", cube);
    }
}

void GenerateReflectionCubemap::CreateTexture(int size) {
    renderTexture.Reset(Engine::RenderTexture::Create(
        {.width = size, .height = size, .depthBits = 16, .cube = true, .mipmaps = useMipmaps}));
    renderTexture->filterMode = Engine::FilterMode::Trilinear;
    renderTexture->anisoLevel = 9;
}

void GenerateReflectionCubemap::CreateCamera() {
    cubemapCamera.Reset(
        Engine::SceneObject::Create("CubemapCamera", target ? target->GetSceneObject() : GetSceneObject()));
    // These settings are copied once, when the camera is made; changing the fields afterwards does
    // not reach an existing camera.
    cubemapCamera->SetNearClipPlane(nearClipPlane);
    cubemapCamera->SetFarClipPlane(farClipPlane);
    cubemapCamera->SetCullingMask(mask);
    cubemapCamera->SetClearFlags(clearFlags);
    cubemapCamera->SetBackgroundColor(clearColor);
    cubemapCamera->SetRenderingPath(renderingPath);
    cubemapCamera->SetSkybox(skyBox);
}

}  // namespace Kavo::Rendering
