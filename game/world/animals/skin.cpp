/*
 * Puts a texture on one of a renderer's materials or reads it back. OwnMaterial alone checks the
 * renderer and the index, so Read and Show accept whatever RendererOf returned.
 */
#include "game/world/animals/skin.hpp"

namespace Nestwell::GameLogic::Animals::Skin {
namespace {

Engine::Handle<Engine::Material> OwnMaterial(Engine::Handle<Engine::Renderer> renderer, std::size_t index) {
    // With one material, index 0 passes and index 1 gives nullptr, so the Show for two materials
    // then changes just the first.
    return renderer && index < renderer->Materials().size() ? renderer->Materials()[index] : nullptr;
}

}  // namespace

Engine::Handle<Engine::Renderer> RendererOf(Engine::Handle<Engine::SceneObject> part) {
    return part ? part->GetComponent<Engine::Renderer>() : nullptr;
}

Engine::Handle<Engine::Texture> Read(Engine::Handle<Engine::Renderer> renderer, std::size_t material) {
    const auto own = OwnMaterial(renderer, material);
    return own ? own->MainTexture() : nullptr;
}

void Show(Engine::Handle<Engine::Texture> texture, Engine::Handle<Engine::Renderer> renderer, std::size_t material) {
    if (const auto own = OwnMaterial(renderer, material)) own->SetMainTexture(texture);
}

void Show(Engine::Handle<Engine::Texture> texture, Engine::Handle<Engine::Renderer> renderer) {
    Show(texture, renderer, FirstMaterial);
    Show(texture, renderer, SecondMaterial);
}

}  // namespace Nestwell::GameLogic::Animals::Skin
