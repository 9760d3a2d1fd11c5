/*
 * Checks in every update whether the current minigame is a close-up, and switches renderers,
 * particles, shadows and colliders below this object when the answer changes. The flag for being
 * hidden is written only by Show, which keeps it in step with what was last applied.
 */
#include "game/world/shared/hidden_in_close_ups.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/projector.hpp"
#include "engine/render/renderer.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameLogic::World {

void HiddenInCloseUps::Describe(Engine::Type<HiddenInCloseUps>& type) {
    type.Base<CachedComponent>()
        .Field("inEveryMinigame", &HiddenInCloseUps::inEveryMinigame)
        .Field("onItsOwnPlot", &HiddenInCloseUps::onItsOwnPlot);
}

void HiddenInCloseUps::Update() {
    if (IsCloseUp() == hidden) return;
    // The state is known to be wrong here, so the old value of the flag is the new visibility:
    // while shown it is false, and Show(false) hides.
    Show(hidden);
}

void HiddenInCloseUps::OnDisable() {
    // No update would bring the parts back while this component is disabled.
    if (hidden) Show(true);
}

bool HiddenInCloseUps::IsCloseUp() const {
    const auto minigame = Minigames::MinigameRuntimeManager::Current();
    if (!minigame) return false;
    // A minigame on an animal hides these things whatever the two settings say; those count only
    // for other targets.
    if (minigame->TargetAs<Animals::AnimalController>()) return true;
    return inEveryMinigame && (onItsOwnPlot || !IsOnItsOwnPlot(*minigame));
}

bool HiddenInCloseUps::IsOnItsOwnPlot(const Minigames::Statemachine::MinigameRuntime& minigame) const {
    const auto pen = minigame.TargetAs<Buildings::EnclosureController>();
    const auto enclosure = pen ? pen->GetEnclosure() : nullptr;
    const auto plot = GetComponentInParent<Buildings::AbstractBuilding>();
    // Compares the nearest building above the enclosure with the one above this object. If either
    // is missing, the answer is no, and the thing is hidden like one on a foreign plot.
    return enclosure && plot && enclosure->GetComponentInParent<Buildings::AbstractBuilding>() == plot;
}

// Whether the models' objects are active is another's to say, as the dirt's animator does for its heap.
void HiddenInCloseUps::Show(bool show) {
    hidden = !show;
    for (const auto& renderer : GetComponentsInChildren<Engine::Renderer>(true)) {
        // Particles go on with their lives unseen, where a disabled system would stop.
        if (const auto particles = dynamic_cast<Engine::ParticleSystem*>(&*renderer)) {
            particles->visible = show;
        } else {
            renderer->SetEnabled(show);
        }
    }
    for (const auto& shadow : GetComponentsInChildren<Engine::Projector>(true)) shadow->SetEnabled(show);
    for (const auto& collider : GetComponentsInChildren<Engine::Collider>(true)) collider->SetEnabled(show);
}

}  // namespace Nestwell::GameLogic::World
