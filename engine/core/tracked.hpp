#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace Engine {

// Names one tracked thing for ever: a slot is reused, a slot's generation is not. The default names nothing.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const Identity&) const = default;
    std::uint64_t Bits() const { return std::uint64_t{generation} << 32 | slot; }
};

// Something whose end others can see: it can own callbacks and routines, and handles can point at it.
// A copy is a new thing with an identity of its own. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Identity GetIdentity() const { return identity; }
    bool IsAlive() const { return Find(identity) != nullptr; }

    static Tracked* Find(Identity identity) {
        const Slot& slot = table[identity.slot];
        return slot.generation == identity.generation ? slot.occupant : nullptr;
    }

protected:
    // Counts as gone from now on, although the memory is still there.
    void Expire();

private:
    struct Slot {
        Tracked* occupant;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    // These outlast every application, so that a handle kept from one is dead in the next.
    static std::vector<Slot> slots;
    static std::uint32_t firstFree;
    // The slots never shrink, and one that is vacant stands in until there are any, so every identity has its slot.
    static const Slot vacant;
    static const Slot* table;

    Identity identity;
};

}  // namespace Engine
