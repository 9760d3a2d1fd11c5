/*
 * Describes owners and their records to the engine, and finds a random name for an owner. The type
 * and gender are turned into a key prefix, from which the localizer draws one id.
 */
#include "game/world/owners/owner.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Nestwell::GameLogic::Owner {
namespace {

// Empty for a type or a gender that is not a single known one.
std::string NameFilter(OwnerType type, Gender gender) {
    if (type == OwnerType::Family) return "Owner.Name.Family";
    // Has to come before the next line, which would otherwise turn a combination such as Kid with
    // Adult, 6, into Adult.
    if (Engine::NameOf(type).empty() || Engine::NameOf(gender).empty()) return {};
    // Police, Fireman and Lifeguard share the names of adults: a Police owner gets a filter that
    // starts with "Owner.Name.Adult.".
    const OwnerType age = type == OwnerType::Kid || type == OwnerType::Elder ? type : OwnerType::Adult;
    return fmt::format("Owner.Name.{}.{}", Engine::NameOf(age), Engine::NameOf(gender));
}

}  // namespace

void OwnerSettings::Describe(Engine::Type<OwnerSettings>& type) {
    type.Base<IdAsset>()
        .Field("portraitImage", &OwnerSettings::portraitImage)
        .Field("ownerName", &OwnerSettings::ownerName)
        .Field("ownerType", &OwnerSettings::type)
        .Field("gender", &OwnerSettings::gender);
}

// The owner must not be null, as it is read without a test.
std::string OwnerSettings::GetRandomOwnerNameLocaId(Engine::Handle<OwnerSettings> owner) {
    const std::string filter = NameFilter(owner->type, owner->gender);
    return filter.empty() ? "" : Kavo::Localization::Localizer::GetRandomLocaID(filter);
}

void OwnerRecord::Describe(Engine::Type<OwnerRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Base<SerializedUnique>()
        .Field("ownerSettings", &OwnerRecord::ownerSettings)
        .Field("name", &OwnerRecord::name);
}

}  // namespace Nestwell::GameLogic::Owner
