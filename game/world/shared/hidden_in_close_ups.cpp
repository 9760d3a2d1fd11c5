#include "game/world/shared/hidden_in_close_ups.hpp"

#include "engine/particles/particle_system.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameLogic::World {

void HiddenInCloseUps::Describe(Engine::Type<HiddenInCloseUps>& type) { type.Base<CachedComponent>(); }

void HiddenInCloseUps::Update() {
    if (const auto particles = GetComponent<Engine::ParticleSystem>())
        particles->visible = !Minigames::MinigameRuntimeManager::Current();
}

}  // namespace Nestwell::GameLogic::World
