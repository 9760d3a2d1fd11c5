#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What sounds and visual effects share: the order of their entries, and the life of a pooled player.
namespace Kavo::Playback {

enum class PickType { Disabled, Sequence, Random, RandomNotTwice, LoopStartingWithFirst };
enum class LoopType { None, Clip, Sequence, SequenceLoopLast, SequenceRandomOrder, SequenceOnce };

// One turn of one entry.
struct Cue {
    int index = 0;
    // It is the last, and is to repeat until it is stopped.
    bool loops = false;
    // It may fade in and start at a random place.
    bool opens = false;
};

// The order in which an asset's entries play, for one playback.
class Playlist {
public:
    // Entries have a `probability`. `entryKind` is what warnings call them.
    template <class Entry>
    Playlist(const std::vector<Entry>& entries, PickType pickType, LoopType loopType, std::string_view entryKind)
        : pickType(pickType), loopType(loopType), entryKind(entryKind) {
        for (const Entry& entry : entries) weights.push_back(entry.probability);
    }

    // None at the end. `lastSequenceIndex` is the player's, and outlasts the playback.
    std::optional<Cue> Next(int& lastSequenceIndex);

    bool HasKnownLoopType() const { return loopType >= LoopType::None && loopType <= LoopType::SequenceOnce; }
    bool IsEndless() const;

private:
    int Count() const { return static_cast<int>(weights.size()); }
    std::optional<Cue> NextInSequence() const;
    int Pick(int& lastSequenceIndex) const;
    int PickStart() const;
    std::optional<int> DrawByWeight(float total) const;

    std::vector<float> weights;
    PickType pickType;
    LoopType loopType;
    std::string_view entryKind;
    std::optional<Cue> last;
};

}  // namespace Kavo::Playback
