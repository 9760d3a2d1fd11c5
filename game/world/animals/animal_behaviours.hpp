/*
 * Data assets that each carry a main texture, with further textures for species that need them,
 * such as eyes or a forelock. Species with nothing to add are empty final classes, so
 * AnimalSettings can still find their skins by type. AnimalSettings lists the skins and writes the
 * link back to itself into them.
 */
#pragma once

#include "engine/core/data_asset.hpp"
#include "game/world/fwd.hpp"

namespace Engine {
class Texture;
}

// The skins of the species: the textures that a variant puts on its model.
namespace Nestwell::GameLogic::Animals::Behaviour {

class AbstractAnimalBehaviour : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AbstractAnimalBehaviour>& type);

    // Set when the AnimalSettings that lists this skin is enabled. If two of them list the same
    // skin, the one enabled last stays.
    Engine::Handle<AnimalSettings> AgentSettings() const { return animalSettings; }
    Engine::Handle<Engine::Texture> MainTexture() const { return mainTexture; }

protected:
    AbstractAnimalBehaviour() = default;

private:
    // AnimalSettings writes animalSettings directly, as there is no setter.
    friend AnimalSettings;

    // Private, so a species that overrides this cannot call it and has to set the flag itself.
    void OnEnable() override { SetHideFlags(Engine::HideFlags::HideInHierarchy); }

    Engine::Handle<AnimalSettings> animalSettings;
    Engine::Handle<Engine::Texture> mainTexture;
};

// A lookup for this type finds the skin of any rodent, since subclasses match.
class AbstractRodentBehaviour : public AbstractAnimalBehaviour {
public:
    static void Describe(Engine::Type<AbstractRodentBehaviour>& type);

    Engine::Handle<Engine::Texture> EyesTexture() const { return eyesTexture; }

protected:
    AbstractRodentBehaviour() = default;

private:
    Engine::Handle<Engine::Texture> eyesTexture;
};

class HamsterBehaviour final : public AbstractRodentBehaviour {};
class RatBehaviour final : public AbstractRodentBehaviour {};
class ChinchillaBehaviour final : public AbstractRodentBehaviour {};

class CatBehaviour final : public AbstractAnimalBehaviour {
public:
    static void Describe(Engine::Type<CatBehaviour>& type);

    Engine::Handle<Engine::Texture> EyesTexture() const { return eyesTexture; }

private:
    Engine::Handle<Engine::Texture> eyesTexture;
};

class PonyBehaviour final : public AbstractAnimalBehaviour {
public:
    static void Describe(Engine::Type<PonyBehaviour>& type);

    Engine::Handle<Engine::Texture> EyesTexture() const { return eyesTexture; }
    Engine::Handle<Engine::Texture> ForelockTexture() const { return forelockTexture; }

private:
    Engine::Handle<Engine::Texture> eyesTexture;
    Engine::Handle<Engine::Texture> forelockTexture;
};

class DogBehaviour final : public AbstractAnimalBehaviour {};
class DuckBehaviour final : public AbstractAnimalBehaviour {};
class AlpacaBehaviour final : public AbstractAnimalBehaviour {};

}  // namespace Nestwell::GameLogic::Animals::Behaviour
