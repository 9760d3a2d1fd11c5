/*
 * Gives every camera that is about to draw the object a command buffer that copies the picture
 * into a temporary texture and publishes it under samplerName. Each camera gets its buffer once,
 * and OnDisable takes them all back.
 */
#include "framework/media/rendering/refraction.hpp"

#include "engine/core/type.hpp"
#include "engine/render/command_buffer.hpp"

namespace Kavo::Rendering {

void Refraction::Describe(Engine::Type<Refraction>& type) {
    type.Base<RenderListener>()
        .Field("quality", &Refraction::quality)
        .Field("cameraEvent", &Refraction::cameraEvent)
        .Field("samplerName", &Refraction::samplerName)
        .Field("shader", &Refraction::shader)
        .Field("target", &Refraction::target);
}

void Refraction::OnEnable() {
    if (!Engine::SystemInfo::SupportsRenderTextures()) return SetEnabled(false);
    RenderListener::OnEnable();
}

void Refraction::OnDisable() {
    RenderListener::OnDisable();
    for (const auto& [camera, commands] : std::exchange(cameras, {})) {
        if (camera) camera->RemoveCommandBuffer(commands);
    }
}

void Refraction::OnWillRender(Engine::Camera& camera) {
    // Entries of destroyed cameras go first, or the map would grow with them.
    std::erase_if(cameras, [](const auto& entry) { return !entry.first; });
    std::shared_ptr<Engine::CommandBuffer>& commands = cameras[camera];
    // The lookup inserts an empty pointer for a new camera; a filled one means the buffer is
    // already attached, and another would repeat the copy.
    if (commands) return;
    commands = MakeCommands();
    camera.AddCommandBuffer(cameraEvent, commands);
}

std::shared_ptr<Engine::CommandBuffer> Refraction::MakeCommands() {
    constexpr const char* ScreenCopy = "_ScreenCopyTexture";
    // Without a shader the material stays empty.
    if (shader && !material) {
        material.Reset(Engine::Material::Create(shader));
        material->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    }
    auto commands = std::make_shared<Engine::CommandBuffer>("Grab screen");
    commands->GetTemporaryTexture(ScreenCopy);
    commands->Copy(target, ScreenCopy, material.Get());
    commands->SetGlobalTexture(samplerName, ScreenCopy);
    return commands;
}

}  // namespace Kavo::Rendering
