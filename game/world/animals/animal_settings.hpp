#pragma once

#include "framework/foundation/database/object_database.hpp"
#include "game/world/agents/gender.hpp"
#include "game/world/animals/animal_behaviours.hpp"
#include "game/world/animals/animal_type.hpp"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Nestwell::GameLogic::Animals {

// One variant of a species.
class AnimalSettings final : public Kavo::Database::IdAsset {
public:
    using Skin = Engine::Handle<Behaviour::AbstractAnimalBehaviour>;

    static void Describe(Engine::Type<AnimalSettings>& type);

    // Localization ids; empty when there is none.
    static std::string GetRandomAnimalName(AnimalType type, Gender gender);
    static std::string GetAnimalTypeLocaId(AnimalType type);

    bool Unique() const { return unique; }
    Engine::Handle<Engine::Sprite> PortraitImage() const { return portraitImage; }
    AnimalType Type() const { return type; }
    Engine::Handle<Engine::SceneObject> Model() const { return model; }
    Engine::Handle<MinigameSettings> CustomMinigame() const { return customMinigame; }
    bool Unlocked() const { return unlocked; }

    // Subclasses match too. The forms with `results` append to it.
    template <class T>
    Engine::Handle<T> GetBehaviour() const {
        return GetBehaviour(Engine::TypeOf<T>()).template As<T>();
    }

    template <class T>
    void GetBehaviours(std::vector<Engine::Handle<T>>& results) const {
        for (const Skin& behaviour : behaviours) {
            if (const auto match = behaviour.As<T>()) results.push_back(match);
        }
    }

    Skin GetBehaviour(const Engine::TypeInfo& kind) const;
    void GetBehaviours(std::vector<Skin>& results, const Engine::TypeInfo& kind) const;
    std::vector<Skin> GetBehaviours() const { return behaviours; }
    int GetBehaviourCount() const { return static_cast<int>(behaviours.size()); }

private:
    void OnEnable() override;

    bool unique = false;
    Engine::Handle<Engine::Sprite> portraitImage;
    AnimalType type = AnimalType::Hamster;
    Engine::Handle<Engine::SceneObject> model;
    std::vector<Skin> behaviours;
    Engine::Handle<MinigameSettings> customMinigame;
    bool unlocked = true;
};

class AnimalDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<AnimalSettings> {};

}  // namespace Nestwell::GameLogic::Animals
