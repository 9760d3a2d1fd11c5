/*
 * Blurs moving things in a camera's picture. On waking, the effect builds a helper camera and puts
 * an SSVBMotionBlurTransform on the object of each renderer in its layers. For each picture the
 * helper camera draws a velocity texture, during which the transforms hand their materials the
 * present and previous matrices. That texture is then shrunk, softened and stretched back before
 * the final copy reads it. Effect and transforms are linked by nothing but the helper camera's
 * name.
 */
#include "framework/media/rendering/motion_blur.hpp"

#include "engine/core/type.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/temporary_texture.hpp"
#include "engine/scene/scenes.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::RenderTexture;
using Engine::TemporaryTexture;
using Engine::Vector2;

// Awake gives the helper camera this name and OnWillRender compares against it, so both must keep
// using the one constant.
constexpr const char* VelocityCameraName = "MotionVectorCamera";

void CopyFourTaps(RenderTexture& source, RenderTexture& destination, float reach) {
    const Vector2 taps[] = {{reach, reach}, {-reach, reach}, {reach, -reach}, {-reach, -reach}};
    Engine::CopyTexture(source, destination, *Engine::Material::Plain("Hidden/BlurEffectConeTap"), taps);
}

void DownSample4x(RenderTexture& source, RenderTexture& destination) { CopyFourTaps(source, destination, 1); }

}  // namespace

void SSVBMotionBlurEffect::Describe(Engine::Type<SSVBMotionBlurEffect>& type) {
    type.Base<ImageEffect>()
        .Field("MotionBlurLayers", &SSVBMotionBlurEffect::motionBlurLayers)
        .Field("iterations", &SSVBMotionBlurEffect::iterations)
        .Field("blurSpread", &SSVBMotionBlurEffect::blurSpread)
        .Field("velocityScale", &SSVBMotionBlurEffect::velocityScale)
        .Field("maxVelocity", &SSVBMotionBlurEffect::maxVelocity)
        .Field("numSamples", &SSVBMotionBlurEffect::numSamples);
}

void SSVBMotionBlurEffect::Awake() {
    motionBlurMaterial.Reset(Engine::Material::Create(Engine::Shader::Find("Hidden/MotionBlur/SSVBMotionBlur")));
    motionVectorCamera.Reset(Engine::SceneObject::Create(VelocityCameraName, GetSceneObject()));
    motionVectorCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    motionVectorCamera->SetBackgroundColor(Engine::Color::Clear);
    motionVectorCamera->SetCullingMask(motionBlurLayers);
    motionVectorCamera->SetReplacementShader(Engine::Shader::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity"));

    for (const auto& renderer : Engine::FindComponents<Engine::Renderer>()) {
        Engine::SceneObject& object = renderer->GetSceneObject();
        if (motionBlurLayers.Contains(object.Layer())) object.GetOrAddComponent<SSVBMotionBlurTransform>();
    }
}

void SSVBMotionBlurEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // Lives for this call alone, so the helper camera's target and the material's texture are set
    // afresh for each picture.
    const TemporaryTexture velocities({source.Width(), source.Height(), 24, Engine::RenderTextureFormat::Float});
    RenderVelocities(*velocities);
    PerformBlur(*velocities);
    motionBlurMaterial->SetFloat("VelocityScale", velocityScale)
        .SetFloat("MaxVelocity", maxVelocity)
        .SetInt("NumberOfSamples", numSamples)
        .SetTexture("_VelocityBuffer", *velocities);
    Engine::CopyTexture(source, destination, motionBlurMaterial.Get());
}

void SSVBMotionBlurEffect::RenderVelocities(RenderTexture& velocities) const {
    // The lens settings are copied each time, since the effect's own camera may have zoomed or
    // changed projection; the velocities would otherwise not line up with the source picture.
    const Engine::Camera& own = *GetComponent<Engine::Camera>();
    motionVectorCamera->SetFieldOfView(own.FieldOfView());
    motionVectorCamera->SetKeptAspect(own.KeptAspect());
    motionVectorCamera->SetOrthographic(own.Orthographic());
    motionVectorCamera->SetOrthographicSize(own.OrthographicSize());
    motionVectorCamera->SetNearClipPlane(own.NearClipPlane());
    motionVectorCamera->SetFarClipPlane(own.FarClipPlane());
    motionVectorCamera->SetTargetTexture(velocities);
    motionVectorCamera->Render();
}

// The small textures are floats too, or they would lose every motion to the left or downwards.
void SSVBMotionBlurEffect::PerformBlur(RenderTexture& velocities) const {
    // Whole-number division: 1920 by 1080 becomes 480 by 270. No depth is needed, as these
    // textures only receive copies.
    const Engine::RenderTextureShape quarter{velocities.Width() / 4, velocities.Height() / 4, 0,
                                             velocities.Shape().format};
    TemporaryTexture current(quarter);
    DownSample4x(velocities, *current);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // Each pass reads one texture and writes another, then the result becomes the next source;
        // zero iterations leave just the shrunken copy.
        TemporaryTexture next(quarter);
        FourTapCone(*current, *next, iteration);
        current = std::move(next);
    }
    Engine::CopyTexture(*current, velocities);
}

void SSVBMotionBlurEffect::FourTapCone(RenderTexture& source, RenderTexture& dest, int iteration) const {
    // With a spread of 0.6 the first three passes reach 0.5, 1.1 and 1.7.
    CopyFourTaps(source, dest, blurSpread * iteration + 0.5f);
}

void SSVBMotionBlurTransform::OnWillRender(Engine::Camera& camera) {
    // Other cameras may draw this object too; letting them through would overwrite lastModelView
    // with their view, and the difference would no longer be motion.
    if (camera.Name() != VelocityCameraName) return;
    const Engine::Matrix4 current = camera.GetView().ViewProjection() * ModelMatrix();
    for (const Engine::Handle<Engine::Material>& material : renderer->Materials()) {
        if (!material) continue;
        material->SetMatrix("ModelViewProjection", current)
            .SetMatrix("_Previous_MV", lastModelView)
            .SetFloat("CameraFarClip", camera.FarClipPlane());
    }
    // Stored after the materials have been given the old value, or previous and current would be
    // equal and show no motion.
    lastModelView = current;
}

Engine::Matrix4 SSVBMotionBlurTransform::ModelMatrix() const {
    if (const auto skin = renderer.As<Engine::SkinnedMeshRenderer>(); skin && skin->RootBone())
        return Engine::Trs(skin->RootBone()->Position(), skin->RootBone()->Rotation(), Engine::Vector3(1));

    Engine::Vector3 scale(1);
    // Local scales multiply up to the root: 2 under a parent of 3 gives 6.
    for (Engine::Handle<Engine::Transform> level = GetTransform(); level; level = level->Parent())
        scale *= level->LocalScale();
    return Engine::Trs(GetTransform().Position(), GetTransform().Rotation(), scale);
}

}  // namespace Kavo::Rendering
