/*
 * Declares one agent class per species and adds eye and forelock textures to some of them.
 * Hamster, rat and chinchilla share the rodent class, where the eyes belong to the body's
 * renderer; cat and pony have separate scene objects for these parts; dog, duck and alpaca add
 * nothing to the base class. ApplySkin is the override through which settings reach the added
 * textures.
 */
#pragma once

#include "game/world/animals/animal_agent.hpp"

namespace Nestwell::GameLogic::Animals {

// Its eyes are the second material of its body.
class AbstractRodentAgent : public AbstractAnimalAgent {
public:
    Engine::Handle<Engine::Texture> EyesTexture() const;
    void SetEyesTexture(Engine::Handle<Engine::Texture> texture);

protected:
    AbstractRodentAgent() = default;

private:
    void ApplySkin(const AnimalSettings& settings) override;

    // Empty until SetEyesTexture stores one; until then EyesTexture reads the body's material.
    Engine::Handle<Engine::Texture> eyesTexture;
};

class HamsterAgent final : public AbstractRodentAgent {};
class RatAgent final : public AbstractRodentAgent {};
class ChinchillaAgent final : public AbstractRodentAgent {};

class CatAgent final : public AbstractAnimalAgent {
public:
    static void Describe(Engine::Type<CatAgent>& type);

    Engine::Handle<Engine::Texture> EyesTexture() const;
    void SetEyesTexture(Engine::Handle<Engine::Texture> texture);

private:
    void ApplySkin(const AnimalSettings& settings) override;

    // The object whose renderer carries the eyes. Without it, a texture is stored but not shown.
    Engine::Handle<Engine::SceneObject> catEyes;
    Engine::Handle<Engine::Texture> eyesTexture;
};

class PonyAgent final : public AbstractAnimalAgent {
public:
    static void Describe(Engine::Type<PonyAgent>& type);

    Engine::Handle<Engine::Texture> EyesTexture() const;
    void SetEyesTexture(Engine::Handle<Engine::Texture> texture);
    Engine::Handle<Engine::Texture> ForelockTexture() const;
    void SetForelockTexture(Engine::Handle<Engine::Texture> texture);

private:
    void ApplySkin(const AnimalSettings& settings) override;

    Engine::Handle<Engine::SceneObject> eyes;
    Engine::Handle<Engine::SceneObject> forelock;
    Engine::Handle<Engine::Texture> eyesTexture;
    Engine::Handle<Engine::Texture> forelockTexture;
};

class DogAgent final : public AbstractAnimalAgent {};
class DuckAgent final : public AbstractAnimalAgent {};
class AlpacaAgent final : public AbstractAnimalAgent {};

}  // namespace Nestwell::GameLogic::Animals
