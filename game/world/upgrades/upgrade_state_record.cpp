/*
 * Describes the saved form of a level's unlocked flag, stored beside the hash that identifies the
 * level, so renaming either field here would change that form.
 */
#include "game/world/upgrades/upgrade_state_record.hpp"

#include "framework/foundation/serialization/serializable.hpp"

namespace Nestwell::GameLogic::World::Buildings::Statemachine {

void UpgradeStateRecord::Describe(Engine::Type<UpgradeStateRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Field("uniqueHash", &UpgradeStateRecord::uniqueHash)
        .Field("unlocked", &UpgradeStateRecord::unlocked);
}

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
