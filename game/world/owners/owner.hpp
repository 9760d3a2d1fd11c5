/*
 * Separates the owner as an asset, shared and unchanging, from the owner of a single stay, which
 * is saved with its own name. A record refers to its asset for portrait, type and gender and
 * stores only the name itself.
 */
#pragma once

#include "framework/foundation/database/asset_ref.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/world/agents/gender.hpp"

namespace Engine {
class Sprite;
}

namespace Nestwell::GameLogic::Owner {

// Each value is one bit, so types can be combined: Kid with Elder is 10. Zero stands for no type
// at all.
enum class OwnerType { Family = 1, Kid = 2, Adult = 4, Elder = 8, Police = 16, Fireman = 32, Lifeguard = 64 };
ENGINE_FLAGS(OwnerType);

// Someone who brings or fetches animals.
class OwnerSettings final : public Kavo::Database::IdAsset {
public:
    static void Describe(Engine::Type<OwnerSettings>& type);

    // Empty when no name suits the owner.
    static std::string GetRandomOwnerNameLocaId(Engine::Handle<OwnerSettings> owner);

    Engine::Handle<Engine::Sprite> Portrait() const { return portraitImage; }
    const std::string& OwnerName() const { return ownerName; }
    OwnerType GetOwnerType() const { return type; }
    Gender GetGender() const { return gender; }

private:
    Engine::Handle<Engine::Sprite> portraitImage;
    std::string ownerName;
    OwnerType type = OwnerType::Family;
    Gender gender = Gender::Male;
};

class OwnerDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<OwnerSettings> {};

// The owner of one stay, under the name chosen when it was offered.
class OwnerRecord final : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<OwnerRecord>& type);

    // In the initializer, the name inside the parentheses is the parameter, which is moved into
    // the member. There is no setter, so the name stays as given here.
    OwnerRecord(Engine::Handle<OwnerSettings> settings, std::string name)
        : ownerSettings(settings), name(std::move(name)) {}
    // Leaves the settings and the name empty, to be filled from the described fields.
    explicit OwnerRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    Engine::Handle<OwnerSettings> Settings() const { return ownerSettings; }
    const std::string& Name() const { return name; }

private:
    Kavo::Database::AssetRef<OwnerSettings> ownerSettings;
    std::string name;
};

}  // namespace Nestwell::GameLogic::Owner
