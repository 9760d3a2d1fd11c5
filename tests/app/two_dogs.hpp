#pragma once

#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {

// From the title to the display, for a game without the tutorial: two dogs staying in the kennel's first pen, whose
// day has begun.
inline std::shared_ptr<EnclosureRecord> PlayWithTwoDogsStaying(Testing::Driver& game) {
    game.Tap("MainMenu/Play");
    game.WaitFor("HUD/NextDay");
    LocalPlayer& player = LocalPlayer::Instance();
    const auto kennel = player.Record()->Buildings().LoadOrCreateRecord("dog");
    kennel->SetUnlocked(true);
    game.RunFrames(3);
    const auto pen = kennel->FindFirst([](const auto&) { return true; });
    MissionManager::StartMission(player, pen, FindAsset<MissionSettings>("siblings"));
    game.Tap("Offer/Accept");
    game.WaitUntilGone("Offer");
    pen->OnDayCycled();
    return pen;
}

}  // namespace Nestwell
