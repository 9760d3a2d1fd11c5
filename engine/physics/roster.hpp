#pragma once

#include <map>
#include <utility>

#include "engine/core/handle.hpp"

namespace Engine {

// The way back from an identity that a solver was given.
template <class T>
Handle<T> HandleTo(Identity identity) {
    return static_cast<T*>(Tracked::Find(identity));
}

// Entries that last for as long as they are asked for in every round. They never move, and are visited in id order.
template <class Entry>
class Roster {
public:
    Entry& Keep(Identity id) {
        Slot& slot = slots[id];
        slot.kept = true;
        return slot.entry;
    }

    // Null unless it was kept in this round.
    Entry* Find(Identity id) {
        const auto found = slots.find(id);
        return found != slots.end() && found->second.kept ? &found->second.entry : nullptr;
    }

    template <class Visit>
    void ForEach(Visit visit) {
        for (auto& [id, slot] : slots) visit(slot.entry);
    }

    template <class Farewell>
    void EndRound(Farewell farewell) {
        for (auto slot = slots.begin(); slot != slots.end();) {
            if (std::exchange(slot->second.kept, false)) {
                ++slot;
            } else {
                farewell(slot->second.entry);
                slot = slots.erase(slot);
            }
        }
    }

private:
    struct Slot {
        Entry entry;
        bool kept = false;
    };
    std::map<Identity, Slot> slots;
};

}  // namespace Engine
