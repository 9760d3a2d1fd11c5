/*
 * Keeps the extra textures of rodents, cats and ponies, on top of what AbstractAnimalAgent does
 * with a skin. Each setter stores the texture and puts it on the renderer in the same call; each
 * getter prefers the stored one and otherwise reads the renderer. ApplySkin runs the base class
 * first and then takes the species' own textures from its behaviour in the settings.
 */
#include "game/world/animals/species_agents.hpp"

#include "game/world/animals/animal_settings.hpp"
#include "game/world/animals/skin.hpp"

namespace Nestwell::GameLogic::Animals {

using Texture = Engine::Handle<Engine::Texture>;

Texture AbstractRodentAgent::EyesTexture() const {
    return eyesTexture ? eyesTexture : Skin::Read(BodyRenderer(), Skin::SecondMaterial);
}

void AbstractRodentAgent::SetEyesTexture(Texture texture) {
    // Stored even when the body has no second material, so the getter returns it although nothing
    // shows it.
    eyesTexture = texture;
    Skin::Show(texture, BodyRenderer(), Skin::SecondMaterial);
}

void AbstractRodentAgent::ApplySkin(const AnimalSettings& settings) {
    AbstractAnimalAgent::ApplySkin(settings);
    const auto skin = settings.GetBehaviour<Behaviour::AbstractRodentBehaviour>();
    // A skin without eyes leaves the present ones in place; SetEyesTexture would store and show an
    // empty texture too.
    if (skin && skin->EyesTexture()) SetEyesTexture(skin->EyesTexture());
}

void CatAgent::Describe(Engine::Type<CatAgent>& type) {
    type.Base<AbstractAnimalAgent>().Field("catEyes", &CatAgent::catEyes);
}

Texture CatAgent::EyesTexture() const { return eyesTexture ? eyesTexture : Skin::Read(Skin::RendererOf(catEyes)); }

void CatAgent::SetEyesTexture(Texture texture) {
    eyesTexture = texture;
    // Without an index this goes to both the first and the second material, while the getter reads
    // the first.
    Skin::Show(texture, Skin::RendererOf(catEyes));
}

void CatAgent::ApplySkin(const AnimalSettings& settings) {
    AbstractAnimalAgent::ApplySkin(settings);
    if (const auto skin = settings.GetBehaviour<Behaviour::CatBehaviour>()) SetEyesTexture(skin->EyesTexture());
}

void PonyAgent::Describe(Engine::Type<PonyAgent>& type) {
    type.Base<AbstractAnimalAgent>().Field("eyes", &PonyAgent::eyes).Field("forelock", &PonyAgent::forelock);
}

Texture PonyAgent::EyesTexture() const { return eyesTexture ? eyesTexture : Skin::Read(Skin::RendererOf(eyes)); }

void PonyAgent::SetEyesTexture(Texture texture) {
    eyesTexture = texture;
    Skin::Show(texture, Skin::RendererOf(eyes));
}

Texture PonyAgent::ForelockTexture() const {
    return forelockTexture ? forelockTexture : Skin::Read(Skin::RendererOf(forelock));
}

void PonyAgent::SetForelockTexture(Texture texture) {
    forelockTexture = texture;
    Skin::Show(texture, Skin::RendererOf(forelock));
}

void PonyAgent::ApplySkin(const AnimalSettings& settings) {
    AbstractAnimalAgent::ApplySkin(settings);
    const auto skin = settings.GetBehaviour<Behaviour::PonyBehaviour>();
    // Eyes and forelock are checked apart, so a skin that brings one of them leaves the other as
    // it was.
    if (skin && skin->EyesTexture()) SetEyesTexture(skin->EyesTexture());
    if (skin && skin->ForelockTexture()) SetForelockTexture(skin->ForelockTexture());
}

}  // namespace Nestwell::GameLogic::Animals
