#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.hpp"

namespace Kavo::Playback {

// The players that count against their assets' limits, in the order they were started.
template <class Asset, class Player>
class LivePlayers : public Engine::Tracked {
public:
    struct Entry {
        Engine::Handle<Asset> asset;
        Engine::Handle<Player> player;
    };

    bool HasRoomFor(Engine::Handle<Asset> asset) const {
        const int limit = asset->MaxSimultaneousPlaybacks();
        return limit <= 0 || std::ranges::count(entries, asset, &Entry::asset) < limit;
    }

    // It leaves by itself when it is stopped, recycled or destroyed.
    void Add(Engine::Handle<Asset> asset, Engine::Handle<Player> player) {
        entries.push_back({asset, player});
        player->AddEndHandler(Engine::Bind(this, &LivePlayers::Remove));
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    void Remove(Engine::Handle<Player> player) {
        std::erase_if(entries, [player](const Entry& entry) { return entry.player == player; });
    }

    std::vector<Entry> entries;
};

}  // namespace Kavo::Playback
