/*
 * Next hands out one cue per call and remembers it in `last`, from which the following call works
 * out whether to go on and where. The single and clip loop types pick an entry afresh, while the
 * sequence types pick a start and then step from it. A caller must stop at the first empty result,
 * because an ended SequenceOnce clears `last`, and another call would begin again.
 */
#include "framework/media/playback/playlist.hpp"

#include <numeric>

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/math/random.hpp"

namespace Kavo::Playback {

std::optional<Cue> Playlist::Next(int& lastSequenceIndex) {
    const bool isFirst = !last;
    if (weights.empty() || (last && (last->loops || loopType == LoopType::None))) return std::nullopt;

    if (loopType == LoopType::None || loopType == LoopType::Clip) {
        // With picking disabled, one cue repeats by itself and the next call ends the list; with
        // other pick types each call picks a new entry.
        const bool loops = loopType == LoopType::Clip && pickType == PickType::Disabled;
        last = Cue{Pick(lastSequenceIndex), loops, isFirst};
    } else if (isFirst) {
        const int start = PickStart();
        last = Cue{.index = start, .opens = start == 0};
    } else {
        last = NextInSequence();
    }
    return last;
}

bool Playlist::IsEndless() const {
    return loopType == LoopType::Sequence || loopType == LoopType::SequenceRandomOrder ||
           (loopType == LoopType::Clip && pickType != PickType::Disabled);
}

std::optional<Cue> Playlist::NextInSequence() const {
    // The random step can be 0, so an entry may follow itself.
    const int next = last->index + (loopType == LoopType::SequenceRandomOrder ? Engine::Random::Range(0, Count()) : 1);
    // The entry before the last is passed over.
    if (loopType == LoopType::SequenceLoopLast && next >= Count() - 2) return Cue{.index = Count() - 1, .loops = true};
    if (loopType == LoopType::SequenceOnce && next >= Count()) return std::nullopt;
    return Cue{.index = next % Count(), .opens = next % Count() == 0};
}

int Playlist::Pick(int& lastSequenceIndex) const {
    switch (pickType) {
        case PickType::Disabled: return 0;
        // The stored index may come from a longer list, hence the second remainder: a stored 7
        // with 3 entries plays entry 1 and stores 2.
        case PickType::Sequence: return std::exchange(lastSequenceIndex, (lastSequenceIndex + 1) % Count()) % Count();
        case PickType::Random:
            // Weights count as plain probabilities here. With 0.2 and 0.3, a draw of 0.7 passes
            // both and falls through to the even pick below.
            if (const std::optional<int> drawn = DrawByWeight(1)) return *drawn;
            break;
        case PickType::RandomNotTwice:
        case PickType::LoopStartingWithFirst:
            Engine::Log::Warning(
                fmt::format("The {} pick type is not implemented yet: {}", entryKind, Engine::NameOf(pickType)));
            break;
    }
    return Engine::Random::Range(0, Count());
}

// Only here are the weights scaled down to a sum of 1.
int Playlist::PickStart() const {
    if (pickType != PickType::Random) return 0;
    // Weights of 1 and 3 become 0.25 and 0.75. A sum below 1 is not scaled up, and a draw beyond
    // it gives entry 0.
    return DrawByWeight(std::max(std::accumulate(weights.begin(), weights.end(), 0.0f), 1.0f)).value_or(0);
}

std::optional<int> Playlist::DrawByWeight(float total) const {
    const float draw = Engine::Random::Value();
    float sum = 0;
    for (int index = 0; index < Count(); ++index) {
        sum += weights[index] / total;
        if (draw < sum) return index;
    }
    return std::nullopt;
}

}  // namespace Kavo::Playback
