/*
 * A CommandBuffer records its steps as closures, and Execute runs them in that order on a
 * CommandContext, which owns the textures by name. A texture must be got before a step that uses
 * it.
 */
#include "engine/render/command_buffer.hpp"

#include <fmt/format.h>

#include "engine/render/image_effect.hpp"

namespace Engine {

CommandContext::~CommandContext() {
    // The members are destroyed after this body, so no global still refers to a texture when it
    // goes back.
    for (const std::string& property : published) Shader::Globals().SetTexture(property, nullptr);
}

RenderTexture& CommandContext::Borrow(const std::string& name, RenderTextureShape shape, FilterMode filter) {
    shape.width = Math::ToInt(pixels.width);
    shape.height = Math::ToInt(pixels.height);
    // A name that is already borrowed keeps its first texture, and the new shape and filter are
    // ignored.
    return *textures.try_emplace(name, shape, filter).first->second;
}

RenderTexture& CommandContext::Borrowed(const std::string& name) const {
    const auto found = textures.find(name);
    if (found == textures.end()) throw std::logic_error(fmt::format("There is no temporary texture \"{}\".", name));
    return *found->second;
}

void CommandContext::Publish(const std::string& property, RenderTexture& texture) {
    Shader::Globals().SetTexture(property, texture);
    published.push_back(property);
}

void CommandBuffer::GetTemporaryTexture(std::string texture, FilterMode filter) {
    commands.emplace_back([=](CommandContext& context) { context.Borrow(texture, {}, filter); });
}

void CommandBuffer::Copy(Handle<Texture> source, std::string texture, Handle<Material> material) {
    commands.emplace_back([=](CommandContext& context) {
        if (source) return CopyTexture(*source, context.Borrowed(texture), material);
        // The copy of the picture is a temporary that lasts until this call has returned.
        CopyTexture(*context.PictureSoFar(), context.Borrowed(texture), material);
    });
}

void CommandBuffer::SetGlobalTexture(std::string property, std::string texture) {
    commands.emplace_back([=](CommandContext& context) { context.Publish(property, context.Borrowed(texture)); });
}

void CommandBuffer::Execute(CommandContext& context) const {
    for (const auto& command : commands) command(context);
}

}  // namespace Engine
