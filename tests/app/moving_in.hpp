#pragma once

#include <string>

#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {

// The guests of a stay move into the pen as the player accepts their owner's offer.
inline void WelcomeGuests(Testing::Driver& game, const std::shared_ptr<EnclosureRecord>& pen,
                          const std::string& stay = "siblings") {
    MissionManager::StartMission(LocalPlayer::Instance(), pen, FindAsset<MissionSettings>(stay));
    game.Tap("Offer/Accept");
    game.WaitUntilGone("Offer");
}

// The house is opened, and guests move into its first open pen.
inline std::shared_ptr<EnclosureRecord> TakeGuestsInto(Testing::Driver& game, const std::string& house) {
    const auto building = LocalPlayer::Instance().Record()->Buildings().LoadOrCreateRecord(house);
    building->SetUnlocked(true);
    game.RunFrames(3);
    const auto pen = building->FindFirst([](const auto& each) { return each->IsUnlocked(); });
    WelcomeGuests(game, pen);
    return pen;
}

// From the title to the display, for a game without the tutorial: two dogs staying in the kennel's first pen, whose
// day has begun.
inline std::shared_ptr<EnclosureRecord> PlayWithTwoDogsStaying(Testing::Driver& game) {
    game.Tap("MainMenu/Play");
    game.WaitFor("HUD/NextDay");
    const auto pen = TakeGuestsInto(game, "dog");
    pen->OnDayCycled();
    return pen;
}

}  // namespace Nestwell
