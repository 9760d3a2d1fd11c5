#pragma once

#include <string>

#include "framework/foundation/database/object_database.hpp"
#include "game/model/sub_assets.hpp"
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
    static std::vector<std::string> GetAnimalNames(AnimalType type, Gender gender);
    static std::string GetAnimalTypeLocaId(AnimalType type);

    bool Unique() const { return unique; }
    Engine::Handle<Engine::Sprite> PortraitImage() const { return portraitImage; }
    AnimalType Type() const { return type; }
    Engine::Handle<Engine::SceneObject> Model() const { return model; }
    Engine::Handle<MinigameSettings> CustomMinigame() const { return customMinigame; }
    bool Unlocked() const { return unlocked; }
    const std::string& Colour() const { return colour; }

    // What a child tells the coat apart by: its species and colour, or the coat itself when it names no colour. Coats
    // of one look are alike.
    std::string Look() const;

    // Subclasses match too.
    Skin GetBehaviour(const Engine::TypeInfo& wanted) const { return SubAssets::FindFirst(behaviours, wanted); }

    template <class T>
    Engine::Handle<T> GetBehaviour() const {
        return GetBehaviour(Engine::TypeOf<T>()).template As<T>();
    }

    // Appends to `results`.
    template <class T>
    void GetBehaviours(std::vector<Engine::Handle<T>>& results,
                       const Engine::TypeInfo& wanted = Engine::TypeOf<T>()) const {
        SubAssets::FindAll(results, behaviours, wanted);
    }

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
    // The coat's colour family, as a child names it: "orange" for a ginger tabby and for an orange cat with a white
    // chest alike.
    std::string colour;
};

class AnimalDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<AnimalSettings> {};

}  // namespace Nestwell::GameLogic::Animals
