/*
 * Gives each tracked thing a slot and recycles slots through a list linked by nextFree. Raising
 * the generation on expiry cuts off older identities.
 */
#include "engine/core/tracked.hpp"

namespace Engine {
namespace {

constexpr std::uint32_t NoSlot = UINT32_MAX;

}  // namespace

constinit std::vector<Tracked::Slot> Tracked::slots;
constinit std::uint32_t Tracked::firstFree = NoSlot;
constinit const Tracked::Slot Tracked::vacant{};
constinit const Tracked::Slot* Tracked::table = &vacant;

Tracked::Tracked() {
    if (firstFree == NoSlot) {
        firstFree = static_cast<std::uint32_t>(slots.size());
        // Generations start at 1, so the default identity never matches. Growing may move the
        // slots, hence the new table pointer.
        slots.push_back({nullptr, 1, NoSlot});
        table = slots.data();
    }
    Slot& slot = slots[firstFree];
    identity = {firstFree, slot.generation};
    slot.occupant = this;
    firstFree = slot.nextFree;
}

void Tracked::Expire() {
    // The destructor calls this again after an early expiry, when the slot may have a new
    // occupant.
    if (!IsAlive()) return;
    Slot& slot = slots[identity.slot];
    slot.occupant = nullptr;
    if (++slot.generation == UINT32_MAX) return;  // Worn out: using it again could revive an old handle.
    slot.nextFree = firstFree;
    firstFree = identity.slot;
}

}  // namespace Engine
