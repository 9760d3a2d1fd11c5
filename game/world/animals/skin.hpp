#pragma once

#include "engine/render/renderer.hpp"

// How an animal's textures get onto its renderers. Whatever is missing is skipped.
namespace Nestwell::GameLogic::Animals::Skin {

inline constexpr std::size_t FirstMaterial = 0;
inline constexpr std::size_t SecondMaterial = 1;

Engine::Handle<Engine::Renderer> RendererOf(Engine::Handle<Engine::SceneObject> part);
Engine::Handle<Engine::Texture> Read(Engine::Handle<Engine::Renderer> renderer, std::size_t material = FirstMaterial);
void Show(Engine::Handle<Engine::Texture> texture, Engine::Handle<Engine::Renderer> renderer, std::size_t material);
// On the first two materials.
void Show(Engine::Handle<Engine::Texture> texture, Engine::Handle<Engine::Renderer> renderer);

}  // namespace Nestwell::GameLogic::Animals::Skin
