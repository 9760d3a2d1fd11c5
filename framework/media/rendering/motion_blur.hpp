#pragma once

#include "engine/render/image_effect.hpp"
#include "framework/media/rendering/helper_camera.hpp"
#include "framework/media/rendering/render_listener.hpp"

namespace Kavo::Rendering {

// Smears each pixel along the way that it has moved since the last picture, which a second camera draws into a
// screen-space velocity buffer. It knows the renderers that are there when it wakes.
class SSVBMotionBlurEffect final : public Engine::ImageEffect {
public:
    static void Describe(Engine::Type<SSVBMotionBlurEffect>& type);

    void Awake() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    // One pass of the blur; later ones reach further.
    void FourTapCone(Engine::RenderTexture& source, Engine::RenderTexture& dest, int iteration) const;

private:
    void RenderVelocities(Engine::RenderTexture& velocities) const;
    void PerformBlur(Engine::RenderTexture& velocities) const;

    Engine::LayerMask motionBlurLayers = Engine::LayerMask::Everything();
    int iterations = 3;
    float blurSpread = 0.6f;
    float velocityScale = 1;
    // The longest streak, in pixels.
    float maxVelocity = 10;
    int numSamples = 8;

    Engine::Owned<Engine::Material> motionBlurMaterial;
    HelperCamera motionVectorCamera;
};

// Tells its renderer's materials where the motion blur's camera sees the object, and where it saw it last.
class SSVBMotionBlurTransform final : public RenderListener {
private:
    void OnWillRender(Engine::Camera& camera) override;
    Engine::Matrix4 ModelMatrix() const;

    Engine::Matrix4 lastModelView;
};

}  // namespace Kavo::Rendering
