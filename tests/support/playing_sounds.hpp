#pragma once

#include "framework/media/audio/audio_manager.hpp"

namespace Testing {

// The audio manager's players that are busy with a sound.
inline std::vector<Kavo::Audio::AudioManager::Player> ActivePlayers() {
    using namespace Kavo::Audio;
    auto players = AudioManager::Instance()->GetComponentsInChildren<AudioObjectComponent>();
    std::erase_if(players, [](AudioManager::Player player) { return !player->IsRunning(); });
    return players;
}

}  // namespace Testing
