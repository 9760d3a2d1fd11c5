#pragma once

#include "engine/core/owned.hpp"
#include "engine/render/camera.hpp"
#include "framework/media/rendering/render_listener.hpp"

namespace Kavo::Rendering {

// Has every camera that sees its object copy the picture so far into a global texture, for the object's shader.
class Refraction final : public RenderListener {
public:
    enum class Quality { Low, Medium, High, Ultra };

    static void Describe(Engine::Type<Refraction>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWillRender(Engine::Camera& camera) override;
    std::shared_ptr<Engine::CommandBuffer> MakeCommands();

    // Changes nothing: the copy always has the camera's size.
    Quality quality = Quality::Medium;
    Engine::CameraEvent cameraEvent = Engine::CameraEvent::AfterSkybox;
    std::string samplerName = "_GrabTexture";
    // The copy goes through it.
    Engine::Handle<Engine::Shader> shader;
    // Copied in place of the camera's picture.
    Engine::Handle<Engine::Texture> target;

    std::map<Engine::Handle<Engine::Camera>, std::shared_ptr<Engine::CommandBuffer>> cameras;
    Engine::Owned<Engine::Material> material;
};

}  // namespace Kavo::Rendering
