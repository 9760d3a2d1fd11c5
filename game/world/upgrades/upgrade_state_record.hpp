#pragma once

#include "engine/core/object.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World::Buildings::Statemachine {

// Whether one level of a building is unlocked.
class UpgradeStateRecord {
public:
    static void Describe(Engine::Type<UpgradeStateRecord>& type);

    UpgradeStateRecord() = default;
    UpgradeStateRecord(int uniqueHash, bool unlocked) : uniqueHash(uniqueHash), unlocked(unlocked) {}

    // The GUID hash of its upgrade state.
    int UniqueHash() const { return uniqueHash; }
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }

private:
    int uniqueHash = 0;
    bool unlocked = false;
};

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
