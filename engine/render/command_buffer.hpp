#pragma once

#include <map>

#include "engine/render/material.hpp"
#include "engine/render/temporary_texture.hpp"

namespace Engine {

// What the commands of one camera share while it draws one picture. Its textures go back, and the globals that it
// has published are withdrawn, when it ends.
class CommandContext {
public:
    CommandContext(const RenderTarget& target, const Rect& pixels) : target(target), pixels(pixels) {}
    CommandContext(const CommandContext&) = delete;
    ~CommandContext();

    TemporaryTexture PictureSoFar() const { return TemporaryTexture::CopyOf(target, pixels); }
    // The shape is given the camera's size.
    RenderTexture& Borrow(const std::string& name, RenderTextureShape shape, FilterMode filter);
    // Throws for a name that was not borrowed.
    RenderTexture& Borrowed(const std::string& name) const;
    void Publish(const std::string& property, RenderTexture& texture);

private:
    const RenderTarget& target;
    Rect pixels;
    std::map<std::string, TemporaryTexture> textures;
    std::vector<std::string> published;
};

// Steps that a camera runs at one moment of each of its pictures. See Camera::AddCommandBuffer.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    // Of the camera's size and without depth. It lasts until the camera has finished.
    void GetTemporaryTexture(std::string texture, FilterMode filter = FilterMode::Bilinear);
    // With no source it copies what the camera has drawn so far.
    void Copy(Handle<Texture> source, std::string texture, Handle<Material> material = {});
    void SetGlobalTexture(std::string property, std::string texture);

    void Execute(CommandContext& context) const;

private:
    std::string name;
    std::vector<std::function<void(CommandContext&)>> commands;
};

}  // namespace Engine
