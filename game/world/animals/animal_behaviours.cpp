/*
 * Lists the texture fields of the skins for the engine, each under a fixed name. Every description
 * names its base first, so a rodent, cat or pony carries the main texture beside its own.
 */
#include "game/world/animals/animal_behaviours.hpp"

#include "engine/core/type.hpp"
#include "engine/render/texture.hpp"

namespace Nestwell::GameLogic::Animals::Behaviour {

void AbstractAnimalBehaviour::Describe(Engine::Type<AbstractAnimalBehaviour>& type) {
    // The link to the settings is not listed, because AnimalSettings::OnEnable sets it at run
    // time.
    type.Base<DataAsset>().Field("mainTexture", &AbstractAnimalBehaviour::mainTexture);
}

void AbstractRodentBehaviour::Describe(Engine::Type<AbstractRodentBehaviour>& type) {
    type.Base<AbstractAnimalBehaviour>().Field("eyesTexture", &AbstractRodentBehaviour::eyesTexture);
}

void CatBehaviour::Describe(Engine::Type<CatBehaviour>& type) {
    type.Base<AbstractAnimalBehaviour>().Field("eyesTexture", &CatBehaviour::eyesTexture);
}

void PonyBehaviour::Describe(Engine::Type<PonyBehaviour>& type) {
    type.Base<AbstractAnimalBehaviour>()
        .Field("eyesTexture", &PonyBehaviour::eyesTexture)
        .Field("forelockTexture", &PonyBehaviour::forelockTexture);
}

}  // namespace Nestwell::GameLogic::Animals::Behaviour
